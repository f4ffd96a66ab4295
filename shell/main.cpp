#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    QTextStream(stdout) << "Tolvane: the engine is built; the window comes in a later release.\n";
    return 0;
}
