/*
 * Prepares the application before any window exists, and closes every window at the end.
 */
#include "ProgramStart.h"
#include "WindowTable.h"
#include "common/FileMessages.h"
#include "common/WordLauncher.h"
#include "core/ProgramFolder.h"
#include "platform/Look.h"
#include "platform/Services.h"
#include "platform/Translations.h"
#include "registry/WindowRegistry.h"
#include <QApplication>
#include <QDir>

namespace zt {

void PrepareProgram(const QString& folder)
{
    QApplication::setApplicationName(ApplicationTitle);
    useProgramLook();
    // Closing the last window does not quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    loadGermanQtTexts();
    QDir::setCurrent(folder);
    Files::setProgramFolder(folder);
    Files::removeInterruptedSaves();
    Services::installReal();
    Services::install(MakeDocumentLauncher());
    installFileMessages();
    registerWindows();
}

void CloseProgram()
{
    // Every window is unloaded first, so that destroyUnloaded then reaches all of them.
    WindowRegistry::instance().UnloadAll();
    WindowRegistry::instance().destroyUnloaded();
}

} // namespace zt
