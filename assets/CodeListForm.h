#pragma once
// The ten fixed-asset code-list windows (registry names frmFA_0_Location, frmFA_0_accounthead,
// frmFA_1_unit, frmFA_2_sites, frmFA_3_depts, frmFA_4_floor, frmFA_5_room, frmFA_6_assetcategory,
// frmFA_7_assetclass, frmFA_8_assettype): one form class driven by a definition per list. A form adds
// rows to its list: the parents picked top first through a cascade of pickers, a code and a name typed;
// its grid shows the list's active rows under the picks and, on Enter in the name box, by part of the
// name.
#include <QString>
#include <QStringList>
#include <vector>

#include "assets/CodeListStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace assets {

// The refusal of a lower list chosen under an empty higher one.
inline const QString kBrokenPathRefusal = QStringLiteral("Select the lists again from the top");

// A parent picker: the level it lists, its list and code box names, its label.
struct PickerDef {
    const Level* level;
    const char* list;
    const char* codeBox;
    const char* label;
};

// A grid column: heading, width in twips (0 hides it), the column shown ("#" the running number, ""
// nothing).
struct ColumnDef {
    const char* heading;
    int twips;
    const char* column;
};

struct CodeListDef {
    const char* form;     // registry name and objectName
    const char* title;    // the title label
    const char* caption;  // the window caption
    const char* table;    // as the activity line names it
    const char* codeColumn;  // nullptr: the list has no code
    const char* nameColumn;
    int codeWidth, nameWidth;
    std::vector<PickerDef> parents;  // top first
    std::vector<ColumnDef> grid;
    const char* order;
    QStringList focus;  // objectNames in Tab order; "B" stands for the three buttons
    bool kind;          // the place columns of the kind tables are written as empty texts
};

const std::vector<CodeListDef>& codeLists();
// A name copied into a column of that width: longer is refused with "<column> is longer than <width>
// characters" (information icon, title "Norvex"), never cut. Whether it was refused.
bool refuseTooLong(const QString& column, const QString& text, int width);
const CodeListDef& codeList(const QString& form);  // throws for a form that is none of them

}  // namespace assets

class CodeListForm : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit CodeListForm(const assets::CodeListDef& def, QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void SaveValues() override;
    void GridHead();
    void FillGrid(const QString& nameLike = QString());

private:
    void Picked(size_t i);
    std::vector<assets::Pick> picks(size_t upTo) const;  // the pickers above upTo, as they show
    bool refuseBrokenPath();
    bool refuseTooLong();

    const assets::CodeListDef& def_;
    QLabel* Label1;
    QLineEdit* txtDistID;
    QLineEdit* txtName;
    QLineEdit* txtCode = nullptr;
    std::vector<QComboBox*> lists_;
    std::vector<QLineEdit*> codes_;
};
