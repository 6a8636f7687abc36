#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "ui/message_boxes.h"
#include "ui/url_opener.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <cstdio>
#include <new>

namespace {

constexpr int Msg_Out_Of_Memory = 700;

// An allocation that fails inside an event handler ends that action, like any
// error no handler catches, and the program goes on with a message.
class Guarded_Application : public QApplication {
public:
    using QApplication::QApplication;

    void Report_To(Message_Boxes* messages, const Shared_State* state)
    {
        messages_ = messages;
        state_ = state;
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            if (messages_ && state_)
                messages_->error(activeWindow(), state_->Text(Msg_Out_Of_Memory));
            return false;
        }
    }

private:
    Message_Boxes* messages_ = nullptr;
    const Shared_State* state_ = nullptr;
};

int Run(int argc, char* argv[])
{
    Guarded_Application app(argc, argv);
    // Matches the entry install-desktop-entry writes, so the desktop groups
    // the windows under it.
    QGuiApplication::setDesktopFileName(QStringLiteral("quellator"));
    Message_Boxes messages;
    Url_Opener urls;
    Application_Shell shell(QCoreApplication::applicationDirPath(), messages, urls, {},
        Application_Shell::Dialog_Creation::After_First_Paint);
    app.Report_To(&messages, &shell.state());

    TFQuellatoreFirmWare& main_window = shell.main_window();
    main_window.setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, main_window.size(), app.primaryScreen()->availableGeometry()));
    main_window.show();
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Start-up or shut-down ran out of memory: no window can be trusted now.
        std::fputs("quellator: not enough memory; the program ends\n", stderr);
        return 1;
    }
}
