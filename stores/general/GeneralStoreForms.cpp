// The general store's forms, registered by their form names.
void register_general_store_forms() {}
