// Opens every window of the program in turn, as a user would see it, over a
// configuration in a temporary folder:
//   window_tour shots OUTDIR [LANGUAGE]  saves each window as OUTDIR/<Class>.png
//   window_tour focus [LANGUAGE]         prints each window's tab order
// The README's screenshots come from the first (scripts/screenshots).
#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "base/startup.h"
#include "fake_services.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    Fs::make_path(QFileInfo(path).absolutePath());
    Fs::write_file_atomic(path, bytes);
}

// The widgets Tab visits, in order, starting from the first one.
QStringList Focus_Chain(QWidget* window)
{
    QStringList names;
    QWidget* w = window;
    for (int guard = 0; guard < 500; ++guard) {
        w = w->nextInFocusChain();
        if (w == window)
            break;
        if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus))
            names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const bool shots = args[1] == QLatin1String("shots");
    const QString out = shots && args.size() > 2 ? args[2] : QString();
    const QString language = args.size() > (shots ? 3 : 2) ? args[shots ? 3 : 2] : QStringLiteral("English");

    QTemporaryDir dir;
    const QString exe = dir.path();
    // The shipped languages beside the executable, as the package has them.
    const QDir shipped(QStringLiteral(QUELLATOR_LANGUAGE_DIR));
    Fs::make_path(Fs::join(exe, QStringLiteral("LANGUAGE")));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), Fs::join(Fs::join(exe, QStringLiteral("LANGUAGE")), name));
    const QString project = Fs::join(Fs::join(exe, QStringLiteral("PROJECTS")), QStringLiteral("Plant1"));
    Fs::make_path(Fs::join(project, QStringLiteral("bin")));
    Write(Fs::join(project, QStringLiteral("ParGen.xml")),
        "<General_Parameter><Device_Select>0</Device_Select><MODE>1</MODE></General_Parameter>");
    Write(Fs::join(exe, QStringLiteral("Quellator.xml")),
        "<Conf_Settings><lastproj><projectname>Plant1</projectname></lastproj><lastlang><language>"
            + language.toUtf8() + "</language></lastlang></Conf_Settings>");

    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    Application_Shell shell(exe, messages, urls);
    shell.main_window().show();
    (void)QTest::qWaitForWindowExposed(&shell.main_window());

    struct Window {
        QWidget* widget;
        bool dialog;
    };
    std::vector<Window> windows { { &shell.main_window(), false } };
    for (int slot = 1; slot < int(Window_Slot::Count); ++slot)
        if (QDialog* d = shell.windows().dialog(Window_Slot(slot)))
            windows.push_back({ d, true });

    for (const Window& w : windows) {
        if (w.dialog)
            w.widget->show();
        (void)QTest::qWaitForWindowExposed(w.widget);
        QTest::qWait(50);
        const QString name = QString::fromLatin1(w.widget->metaObject()->className());
        if (shots) {
            w.widget->grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
        } else {
            std::printf(
                "%s: %s\n", qPrintable(name), qPrintable(Focus_Chain(w.widget).join(QLatin1Char(' '))));
        }
        if (w.dialog)
            w.widget->hide();
    }
    return 0;
}
