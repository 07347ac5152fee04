#include "stores/reports/StoreItemNameWindow.h"

StoreItemNameWindow::StoreItemNameWindow(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("frm_str_ItemUpdate");
    resize(400, 300);
}
