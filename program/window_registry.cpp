#include "program/window_registry.h"

#include "app/activation_tracker.h"
#include "app/shortcut_router.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "info_windows/info_window.h"
#include "main_window/tform1.h"
#include "names/favourites.h"
#include "names/generated_names_window.h"
#include "names/save_names_dialog.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"
#include "tutorials/tform14.h"

#include <QAction>

namespace registry {

void createAllWindows() {
    Form1 = new TForm1;
    windows::setMainWindow(Form1);
    Form2 = new OpenList1Dialog(Form1);
    Form4 = new OpenList2Dialog(Form1);
    Form3 = new SaveList1Dialog(Form1);
    Form6 = new SaveList2Dialog(Form1);
    Form7 = new InfoWindow(Form1, info_windows::version());
    Form8 = new InfoWindow(Form1, info_windows::credits());
    Form9 = new InfoWindow(Form1, info_windows::knownBugs());
    Form10 = new InfoWindow(Form1, info_windows::support());
    Form14 = new TForm14(Form1);
    Form12 = new SaveTutorialDialog(Form1);
    Form13 = new InfoWindow(Form1, info_windows::whatsNew());
    // Windows beyond the designed twelve, made the same way.
    FormGeneratedNames = new GeneratedNamesWindow(Form1, favourites::defaultPath());
    FormSaveNames = new SaveNamesDialog(Form1);

    Form2->setAction([](const QString &name) { Form1->Memo3->Load(name); });
    Form4->setAction([](const QString &name) { Form1->Memo4->Load(name); });
    Form3->setAction([](const QString &name) { Form1->Memo3->Save(name); });
    Form6->setAction([](const QString &name) { Form1->Memo4->Save(name); });
    Form12->setAction([](const QString &name) { Form14->SaveBodyTo(name); });

    std::vector<QKeySequence> shortcuts;
    for (QAction *action : Form1->menuCommands())
        shortcuts.push_back(action->shortcut());
    ShortcutRouter::install(shortcuts);

    TForm *all[] = {Form1,  Form2,  Form4,  Form3,  Form6,  Form7,  Form8,  Form9,
                    Form10, Form14, Form12, Form13, FormGeneratedNames, FormSaveNames};
    for (TForm *form : all) {
        ActivationTracker::instance().track(form);
        if (form != Form1)
            form->addActions(Form1->menuCommands());
    }
}

void destroyAllWindows() {
    delete Form1;  // owns all the others
    Form1 = nullptr;
    Form2 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Form14 = nullptr;
    Form12 = nullptr;
    Form13 = nullptr;
    FormGeneratedNames = nullptr;
    FormSaveNames = nullptr;
}

}  // namespace registry
