/*
 * Declares the five global window pointers, each starting null, and gives each window's
 * constructor its caption, frame position and client size, the same values as its record in
 * info_window_records.cpp.
 */
#include "info_windows/info_forms.h"

TForm7 *Form7 = nullptr;
TForm8 *Form8 = nullptr;
TForm9 *Form9 = nullptr;
TForm10 *Form10 = nullptr;
TForm13 *Form13 = nullptr;

TForm7::TForm7(QWidget *owner) : TForm(owner, QStringLiteral("Version"), {354, 253}, {281, 225}) {}
TForm8::TForm8(QWidget *owner) : TForm(owner, QStringLiteral("Credits"), {295, 183}, {356, 328}) {}
TForm9::TForm9(QWidget *owner) : TForm(owner, QStringLiteral("Connaitre les bugs"), {400, 261}, {350, 259}) {}
TForm10::TForm10(QWidget *owner) : TForm(owner, QStringLiteral("Support"), {248, 121}, {305, 259}) {}
TForm13::TForm13(QWidget *owner) : TForm(owner, QStringLiteral("Quoi de neuf ?"), {389, 260}, {279, 173}) {}
