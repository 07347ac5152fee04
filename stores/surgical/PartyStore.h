#pragma once
// The statements of the surgical store's parties (table Supplier: suppliers, clients, patients),
// known by their names. On core::MainConn with bound values; failures are raised for the form.
#include <QString>
#include <optional>

namespace surgical {

struct Party {
    QString name;
    QString contact;
    QString address;
    QString type;  // "Supplier", "Client", "Patient" or empty
};

void InsertParty(const Party& p, const QString& user, const QString& stamp);
// The first row of that name (letter case ignored), if any.
std::optional<Party> FindParty(const QString& name);

}  // namespace surgical
