// The surgical store's forms, registered by their form names.
void register_surgical_store_forms() {}
