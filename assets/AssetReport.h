#pragma once
// The two asset report windows, one class driven by their kind; each a viewer under a banner and one
// button, opened modeless from the menu (maximised, in front, then Clear). Read only.
//  - Rpt_assest_mega "Fix Assessts Report": "Show Report" reads the asset sheet anew, whole, into
//    the run's one cr_assest_mega, laid out from the sheet's columns, untitled.
//  - Rpt_STR_FixAssests "Summary Sheets": "Show & Report" lists the store's issue and return lines of
//    fixed-asset items of the year logged into and of 2015-2016 in the window's own Cr_FixAssests.
#include <memory>

#include "platform/ui/FirstGenForm.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class AMButton;
}  // namespace ui

class AssetReport : public ui::FirstGenForm {
    Q_OBJECT
public:
    enum class Kind { Sheet, Placement };
    explicit AssetReport(Kind kind, QWidget* parent = nullptr);
    ~AssetReport() override;

    Kind kind() const { return kind_; }
    void Form_Load() override;
    // Called by the menu at every showing; leaves the report as it is.
    Q_INVOKABLE void Clear() override {}
    // Errors show their description alone and end the showing.
    void ShowRpt(const QString& unused = QString()) override;

    // The document the viewer shows (null before the first showing).
    const report::Document* Report() const { return shown_; }

private:
    QString caption() const;

    Kind kind_;
    ui::AMButton* AMButton1;
    report::ReportViewer* CRViewer1;
    report::Document* shown_ = nullptr;
    std::unique_ptr<report::Document> own_;  // the placement's Cr_FixAssests, made at the first showing
};
