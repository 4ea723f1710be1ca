/*
 * Sets up the names save dialog as a file browser dialog with fixed texts, sizes and settings.
 */
#include "names/save_names_dialog.h"

SaveNamesDialog::SaveNamesDialog(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Sauvegarder des noms"), QStringLiteral("Sauvegarder"), {232, 168},
                                {407, 287}, 0, QStringLiteral("12"), true}) {
    setObjectName(QStringLiteral("FormSaveNames"));
}
