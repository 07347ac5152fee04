#include <QCoreApplication>
#include <cstring>

#include "app/Program.h"
#include "app/SiteDatabase.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--create-database") == 0) {
        QCoreApplication app(argc, argv);
        return app::createDatabaseCommand(QCoreApplication::arguments().mid(2));
    }
    return app::runProgram(argc, argv);
}
