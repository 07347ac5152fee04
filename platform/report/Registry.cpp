#include "platform/report/Registry.h"

#include <QHash>
#include <map>

namespace report {

namespace {

struct State {
    std::map<QString, DocumentFactory> factories;       // normalised name -> factory
    std::map<QString, std::unique_ptr<Document>> shared;
};

State& st() {
    static State s;
    return s;
}

QString normalise(const QString& name) {
    QString s = name.trimmed().toLower();
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (s.startsWith(QLatin1Char('/'))) s.remove(0, 1);
    return s;
}

// The registered name that the path ends with; the longest one when several do.
QString match(const QString& nameOrPath) {
    const QString p = normalise(nameOrPath);
    QString best;
    for (const auto& [key, factory] : st().factories) {
        if ((p == key || p.endsWith(QLatin1Char('/') + key)) && key.size() > best.size()) best = key;
    }
    return best;
}

rt::RuntimeError missing(const QString& nameOrPath) {
    return rt::RuntimeError(err::NoSuchDocument, QStringLiteral("Load report failed: there is no report %1.").arg(nameOrPath));
}

}  // namespace

void registerDocument(const QString& name, DocumentFactory factory) {
    const QString key = normalise(name);
    st().factories[key] = std::move(factory);
    st().shared.erase(key);
}

bool hasDocument(const QString& nameOrPath) { return !match(nameOrPath).isEmpty(); }

QStringList registeredDocuments() {
    QStringList out;
    for (const auto& [key, factory] : st().factories) out << key;
    return out;
}

std::unique_ptr<Document> openDocument(const QString& nameOrPath) {
    const QString key = match(nameOrPath);
    if (key.isEmpty()) throw missing(nameOrPath);
    std::unique_ptr<Document> doc = st().factories.at(key)();
    if (!doc) throw missing(nameOrPath);
    return doc;
}

Document& sharedDocument(const QString& nameOrPath) {
    const QString key = match(nameOrPath);
    if (key.isEmpty()) throw missing(nameOrPath);
    auto it = st().shared.find(key);
    if (it == st().shared.end()) {
        std::unique_ptr<Document> doc = st().factories.at(key)();
        if (!doc) throw missing(nameOrPath);
        it = st().shared.emplace(key, std::move(doc)).first;
    }
    return *it->second;
}

void resetSharedDocuments() { st().shared.clear(); }

}  // namespace report
