// The doctor's desk: the test tree and the medicine pickers, their two selection grids and the
// lines the save writes. Everything is read once when the desk opens; choosing reads nothing.
#include <QSet>

#include "patients/DoctorsDesk.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace {

constexpr int kKeyRole = Qt::UserRole;

// A number as the look-ups hold it: 0 for a value that reads as none.
double number(const QVariant& v) { return rt::IsNumeric(v) ? rt::CDbl(v) : 0; }

QString plain(double v) { return QString::number(v, 'f', QLocale::FloatingPointShortest); }

}  // namespace

void DoctorsDesk::wirePickers() {
    connect(TVTests, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) { TVTests_Choose(node); });
    onEnter(TVTests, [this] { TVTests_Choose(TVTests->currentItem()); });
    connect(FgSelTest, &ui::FlexGrid::DblClick, this, [this] { FgSelTest_DblClick(); });
    connect(MGrid, &ui::FlexGrid::DblClick, this, [this] { MGrid_DblClick(); });
    connect(CmbMedTypes, &QComboBox::currentIndexChanged, this,
            [this] { run([this] { FndMedicine(ui::ComboText(CmbMedTypes)); }); });
    connect(CmbMedTypes, &QComboBox::activated, this,
            [this] { run([this] { FndMedicine(ui::ComboText(CmbMedTypes)); }); });
    onEnter(CmbMedTime, [this] { run([this] { SelMed(ui::ComboText(CmbMedTime)); }); });
    onEnter(txtMedSchudle, [this] { run([this] { SelMed(ui::ComboText(CmbMedTime)); }); });
}

void DoctorsDesk::LdTree() {
    run([this] {
        TVTests->clear();
        services_.clear();
        auto* root = new QTreeWidgetItem(TVTests, QStringList{"Tests"});
        root->setData(0, kKeyRole, "root");
        QSet<QString> keys{"root"};
        const QList<patients::ServiceType> types = patients::TestTree();
        for (const patients::ServiceType& t : types) {
            if (keys.contains(t.name)) continue;
            keys.insert(t.name);
            auto* node = new QTreeWidgetItem(root, QStringList{t.name});
            node->setData(0, kKeyRole, t.name);
        }
        // Services after every type, so a service named as a later type does not take its key.
        for (int i = 0; i < root->childCount(); ++i)
            for (const patients::ServiceType& t : types)
                if (t.name == root->child(i)->text(0)) {
                    AddSbTest(t, root->child(i));
                    break;
                }
        root->setExpanded(true);
    });
}

void DoctorsDesk::AddSbTest(const patients::ServiceType& type, QTreeWidgetItem* node) {
    QSet<QString> keys{"root"};
    QTreeWidgetItem* root = node->parent();
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* t = root->child(i);
        keys.insert(t->text(0));
        for (int j = 0; j < t->childCount(); ++j) keys.insert(t->child(j)->text(0));
    }
    for (const patients::ServiceType::Service& s : type.services) {
        // A node key is unique: a service named as a type, the root or an earlier service cannot be
        // told apart by its name, so it is left out and the rest of its type still loads.
        if (s.name.isEmpty() || keys.contains(s.name)) continue;
        keys.insert(s.name);
        auto* leaf = new QTreeWidgetItem(node, QStringList{s.name});
        leaf->setData(0, kKeyRole, s.name);
        services_ << TestService{number(s.id), s.name, number(s.charges), type.name};
    }
}

void DoctorsDesk::TVTests_Choose(QTreeWidgetItem* node) {
    if (!node) return;
    run([this, node] { FndTstRate(node->text(0)); });
}

void DoctorsDesk::FndTstRate(const QString& name) {
    for (const TestService& s : services_)
        if (s.name == name) Add2Selection(s.id, s.name, s.charges, s.type);
}

void DoctorsDesk::Add2Selection(double id, const QString& name, double charges, const QString& type) {
    if (TstSelected(name)) {
        ui::MsgBox("Test is already selected", ui::vbInformation, "Velkor");
        return;
    }
    patients::TestLine l;
    l.serviceId = id;
    l.service = name;
    l.trials = 1;
    l.charges = charges;
    l.trialDiscount = 0;
    l.amount = charges;
    l.type = type;
    tests_ << l;
    FgSelTest->AddItem(QStringList{QString(), plain(id), name, "1", plain(charges), "0", plain(charges), type});
    SetSr();
}

bool DoctorsDesk::TstSelected(const QString& name) const {
    for (const patients::TestLine& l : tests_)
        if (l.service == name) return true;
    return false;
}

void DoctorsDesk::SetSr() {
    double total = 0;
    for (int i = 0; i < tests_.size(); ++i) {
        tests_[i].srNo = i + 1;
        FgSelTest->setTextMatrix(i + 1, 0, QString::number(i + 1));
        total += tests_[i].amount;
    }
    txtTestAmount->setText(plain(total));
}

void DoctorsDesk::SelGridHead() {
    using G = ui::FlexGrid;
    tests_.clear();
    FgSelTest->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                            {"ID", 500, G::flexAlignCenterCenter},
                            {"Description", 5000, G::flexAlignLeftCenter},
                            {"Trail", 0, G::flexAlignCenterCenter},
                            {"Charges", 0, G::flexAlignCenterCenter},
                            {"Disc", 0, G::flexAlignCenterCenter},
                            {"Amount", 0, G::flexAlignCenterCenter},
                            {"Srv Type", 0, G::flexAlignCenterCenter}});
}

void DoctorsDesk::FgSelTest_DblClick() {
    try {
        if (tests_.size() == 1) {
            SelGridHead();
        } else {
            const int r = FgSelTest->Row();
            if (r < 1 || r > tests_.size()) return;
            FgSelTest->RemoveItem(r);
            tests_.removeAt(r - 1);
        }
        SetSr();
    } catch (const std::exception&) {
    }
}

void DoctorsDesk::LoadMedType() {
    CmbMedTypes->clear();
    const QSignalBlocker hold(CmbMedTypes);
    CmbMedTypes->addItems(patients::SurgicalItemTypes());
    ui::setListIndex(CmbMedTypes, -1);
}

void DoctorsDesk::LoadMedine() { items_ = patients::SurgicalItems(); }

void DoctorsDesk::FndMedicine(const QString& type) {
    CmbMedTime->clear();
    // A description held by both stores is one entry: choosing it adds the items of both.
    QStringList descriptions;
    QSet<QString> seen;
    for (const patients::StoreItem& i : items_)
        if (i.type == type && !seen.contains(i.description)) {
            seen.insert(i.description);
            descriptions << i.description;
        }
    ui::AddItems(CmbMedTime, descriptions);
    ui::setListIndex(CmbMedTime, -1);
}

void DoctorsDesk::SelMed(const QString& description) {
    if (MedSelected(description)) {
        ui::MsgBox("Medicine already Selected", ui::vbInformation, "Velkor");
        return;
    }
    const QString schedule = ui::ComboText(txtMedSchudle);
    for (const patients::StoreItem& i : items_) {
        if (i.description != description) continue;
        patients::MedicineLine l;
        l.code = i.code;
        l.description = i.description;
        l.schedule = schedule;
        l.type = i.type;
        l.rate = number(i.rate);
        medicines_ << l;
        MGrid->AddItem(QStringList{QString(), l.code, l.description, schedule, l.type, plain(l.rate)});
    }
    SetSrMed();
}

bool DoctorsDesk::MedSelected(const QString& description) const {
    for (const patients::MedicineLine& l : medicines_)
        if (l.description == description) return true;
    return false;
}

void DoctorsDesk::SetSrMed() {
    for (int i = 0; i < medicines_.size(); ++i) {
        medicines_[i].srNo = i + 1;
        MGrid->setTextMatrix(i + 1, 0, QString::number(i + 1));
    }
    txtMedAmount->setText("0");
}

void DoctorsDesk::SelMedGrid() {
    using G = ui::FlexGrid;
    medicines_.clear();
    MGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                        {"Code", 1000, G::flexAlignCenterCenter},
                        {"Description", 4300, G::flexAlignGeneral},
                        {"Schdule", 1000, G::flexAlignCenterCenter},
                        {"TP", 0, G::flexAlignCenterCenter},
                        {"Rate", 0, G::flexAlignCenterCenter}});
}

void DoctorsDesk::MGrid_DblClick() {
    try {
        if (medicines_.size() == 1) {
            SelMedGrid();
        } else {
            const int r = MGrid->Row();
            if (r < 1 || r > medicines_.size()) return;
            MGrid->RemoveItem(r);
            medicines_.removeAt(r - 1);
        }
        SetSrMed();
    } catch (const std::exception&) {
    }
}

void DoctorsDesk::FillSchedules() {
    const QSignalBlocker hold(txtMedSchudle);
    txtMedSchudle->clear();
    txtMedSchudle->addItems({"1", "1+1", "1+1+1", "Daily"});
    txtMedSchudle->setCurrentIndex(-1);
    txtMedSchudle->setEditText(QString());
}

QList<patients::TestLine> DoctorsDesk::TstValues(qint64 key) {
    (void)key;
    if (txtDisPage->text().isEmpty()) txtDisPage->setText("0");
    const double discount = rt::TypedValue(txtDisPage->text());
    QList<patients::TestLine> out = tests_;
    for (patients::TestLine& l : out) l.discountToPatient = discount;
    return out;
}

QList<patients::MedicineLine> DoctorsDesk::MedValues(qint64 key) {
    (void)key;
    for (int i = 0; i < medicines_.size(); ++i)
        if (medicines_[i].schedule.isEmpty()) {
            medicines_[i].schedule = "-";
            MGrid->setTextMatrix(i + 1, 3, "-");
        }
    return medicines_;
}
