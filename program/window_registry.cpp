#include "program/window_registry.h"

#include "app/activation_tracker.h"
#include "app/failure_guard.h"
#include "app/shortcut_router.h"
#include "app/window_ops.h"
#include "file_browser/file_browser_forms.h"
#include "info_windows/info_forms.h"
#include "main_window/tform1.h"
#include "names/favourites.h"
#include "names/generated_names_window.h"
#include "names/invented_names_window.h"
#include "names/save_names_dialog.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"
#include "tutorials/tform14.h"

#include <QAction>

namespace registry {

void createAllWindows() {
    Form1 = new TForm1;
    windows::setMainWindow(Form1);
    Form2 = new TForm2(Form1);
    Form4 = new TForm4(Form1);
    Form3 = new TForm3(Form1);
    Form6 = new TForm6(Form1);
    Form7 = new TForm7(Form1);
    Form8 = new TForm8(Form1);
    Form9 = new TForm9(Form1);
    Form10 = new TForm10(Form1);
    Form14 = new TForm14(Form1);
    Form12 = new TForm12(Form1);
    Form13 = new TForm13(Form1);
    // Windows beyond the designed twelve, made the same way.
    FormGeneratedNames = new GeneratedNamesWindow(Form1, favourites::defaultPath());
    FormSaveNames = new SaveNamesDialog(Form1);
    auto *inventedNames = new InventedNamesWindow(Form1, favourites::defaultPath(), [main = Form1] {
        const auto lines = [](ListPane *pane) {
            std::vector<QString> all(size_t(pane->Count()));
            for (int i = 0; i < pane->Count(); ++i)
                all[size_t(i)] = pane->Line(i);
            return all;
        };
        return HeldLists{lines(main->Memo3), lines(main->Memo4)};
    });
    QObject::connect(Form1->InventNames1, &QAction::triggered, inventedNames,
                     failures::guarded([inventedNames] { inventedNames->showAfresh(); }));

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
                    Form10, Form14, Form12, Form13, FormGeneratedNames, FormSaveNames, inventedNames};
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
