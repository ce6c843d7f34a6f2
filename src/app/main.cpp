#include "app/Tolvex.h"
#include "mqtt/PahoGlobalState.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before anything can start a worker, and gone only after the last one: see PahoGlobalState.
    const PahoGlobalState paho;
    // Made first: Qt takes its own arguments out, and every later step may need the GUI.
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const Tolvex tolvex(Tolvex::toolNameOf(arguments));
    if (!tolvex.isWindowOpened())
        return tolvex.getExitStatus();
    return QApplication::exec();
}
