#include "app/frmMain.h"
#include "platform/AppFolder.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QApplication::setOrganizationName(QString());
    InitAppFolder();
    frmMain window;
    window.Form_Load();
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
