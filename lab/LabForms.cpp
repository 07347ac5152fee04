// The laboratory's forms, registered by their form names: each workflow's folder registers its own.
void register_lab_definition_forms();
void register_lab_sample_forms();
void register_lab_result_forms();
void register_lab_report_forms();

void register_lab_forms() {
    register_lab_report_forms();
    register_lab_definition_forms();
    register_lab_result_forms();
    register_lab_sample_forms();
}
