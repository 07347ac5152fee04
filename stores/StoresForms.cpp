// Registers the forms of every room of the stores.
void register_general_store_forms();
void register_surgical_store_forms();
void register_store_reports_forms();
void register_lab_stock_forms();
void register_counter_forms();
void register_counter_sale_forms();
void register_order_forms();

void register_stores_forms() {
    register_general_store_forms();
    register_surgical_store_forms();
    register_store_reports_forms();
    register_lab_stock_forms();
    register_counter_forms();
    register_counter_sale_forms();
    register_order_forms();
}
