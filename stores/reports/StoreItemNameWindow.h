#pragma once
// Window "Form3" (registry name frm_str_ItemUpdate): an empty window.
#include <QAbstractButton>

#include "platform/ui/FormBase.h"

class StoreItemNameWindow : public ui::FormBase {
    Q_OBJECT
public:
    explicit StoreItemNameWindow(QWidget* parent = nullptr);
    void Form_Load() override { setCaption("Form3"); }
};
