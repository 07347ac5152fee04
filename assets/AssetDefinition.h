#pragma once
// Window "DEFINE ASSEST" (registry name frmFA_0_AssestDefine): an asset's place (unit, site,
// department, floor, room) and kind (category, class, type) picked level by level, each level's code
// and the full asset code shown, and the cost per unit from the four cost boxes. It stores nothing.
#include <vector>

#include "assets/CodeListStore.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLineEdit;

class AssetDefinition : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit AssetDefinition(QWidget* parent = nullptr);

    void Form_Load() override;
    void ClearValues();
    void MakeAssestCode();
    void CalcCostUnit();

private:
    struct Level {
        const assets::Level* level;
        QComboBox* list;
        QLineEdit* code;
        int chainStart;  // the first level of its chain (0 place, 5 kind)
        int chainEnd;    // one past its chain's last level
    };
    void Picked(size_t i);

    std::vector<Level> levels_;  // unit, site, department, floor, room, category, class, type
    QLineEdit* txtAssestCodeComplete;
    QLineEdit *txtPur1, *txtPur2, *txtPur3, *txtPur4, *txtPur;
};
