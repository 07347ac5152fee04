#pragma once
// The statements of the culture reports' lists: the organisms (rows of Lab_List of the kind
// "Organism", numbered by the database) and the antibiotics (lab_antibio, each under its
// organism's name; key the highest SrNo plus one, read at the insert, which the table's key keeps
// unique). Only rows in use are listed: Dsable 0 or NULL. All run on core::MainConn with bound
// values; failures are raised as rt::RuntimeError for the form's handler.
#include <QString>
#include <QStringList>
#include <vector>

namespace lab {

struct Organism {
    qint64 id = 0;
    QString name;  // Descrp
    QString eby;
};

double MaxListId();                         // Lab_List's highest ID of any kind, -1 when empty
std::vector<Organism> OrganismsInUse();     // by name
QStringList OrganismNamesInUse();           // in the table's order, for a list that sorts itself
void InsertOrganism(const QString& name, const QString& eby, const QString& edate);

struct Antibiotic {
    qint64 srNo = 0;
    QString name;      // Antib
    QString organism;  // OrgName
};

// Which antibiotics in use a listing shows.
struct AntibioticFilter {
    enum Kind { All, OfOrganism, NameContains } kind = All;
    QString text;  // the organism's name, or the part of the antibiotic's name (LIKE '%' + text + '%')
};

double MaxAntibioticNo();  // -1 when empty
std::vector<Antibiotic> AntibioticsInUse(const AntibioticFilter& filter);  // by organism, then name
// Inserts under the highest SrNo plus one read now; returns the key taken.
qint64 InsertAntibiotic(const QString& name, const QString& organism, const QString& eby, const QString& edate);

}  // namespace lab
