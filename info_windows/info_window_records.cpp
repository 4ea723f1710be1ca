/*
 * Builds the record of each of the five information windows: its objectName, caption, frame
 * position, client size, labels, optional signature box and OK button geometry, in that order. A
 * helper per window returns its labels in the order InfoWindow::addLabels paints them. The
 * Credits, Support and What's new labels share the translator line made by translatorWithWeb.
 */
#include "info_windows/info_window_records.h"

#include "app/program_identity.h"
#include "app/text_literal.h"

namespace info_windows {

namespace {

using Labels = std::vector<Label>;

// The translator, as the program credits him everywhere.
QString translatorWithWeb() {
    // Both parts come from program_identity constants, joined as "name (web)".
    return QStringLiteral("%1 (%2)").arg(identity::kTranslatorName, identity::kTranslatorWeb);
}

// ---- Version -------------------------------------------------------------

Labels versionLabels() {
    return {
        {QStringLiteral("Label1"), {112, 16}, Face::Regular, QStringLiteral("Version 2.1")},
        {QStringLiteral("Label2"), {88, 32}, Face::Regular, u8("Créé en C++ avec la bibliothèque Qt")},
        {QStringLiteral("Label3"), {96, 56}, Face::Bold8, u8("Programmé par:")},
    };
}

// ---- Credits -------------------------------------------------------------

// The name grid: three columns, eight rows 16 px apart.
QPoint cell(int column, int row) {
    // Columns run 1 to 3 and index left, so any other column is out of range; rows start at 1.
    // Example: cell(2, 3) gives x 136 and y 112 + 16 × 2 = 144; row 8 gives y 224.
    constexpr int left[] = {24, 136, 232};
    return {left[column - 1], 112 + 16 * (row - 1)};
}

Labels creditsLabels() {
    // Every grid name is a Bold10 label; its text goes through u8 like the other accented texts.
    const auto name = [](const char *label, QPoint where, const char *text) {
        return Label{QString::fromLatin1(label), where, Face::Bold10, u8(text)};
    };
    // Entries are in label-number order, which is the paint order, not screen order. Label20 sits
    // at y 272, below Label31 at y 256, and Labels 25 to 27 fill row 7 from the right column to
    // the left.
    return {
        {QStringLiteral("Label1"), {96, 8}, Face::Regular, QStringLiteral("J'aimerai remercier tous les gens qui ")},
        {QStringLiteral("Label2"), {88, 24}, Face::Regular, u8("m'ont aidés et qui ont crus en moi.")},
        {QStringLiteral("Label3"), {112, 40}, Face::Regular, u8("Merci à ceux qui font des jeux avec leur éditeur !")},
        {QStringLiteral("Label4"), {144, 56}, Face::Regular, u8("Spécialement:")},
        {QStringLiteral("Label5"), {136, 72}, Face::Bold14, QStringLiteral("Kaelmyr")},
        name("Label6", cell(1, 1), "Sylvenne"),
        name("Label7", cell(1, 2), "Draknor"),
        name("Label8", cell(1, 3), "Pixelune"),
        name("Label9", cell(1, 4), "Orbeline"),
        name("Label10", cell(1, 5), "Tanzor"),
        name("Label11", cell(2, 1), "Kyrielle"),
        name("Label12", cell(2, 2), "Grisombre"),
        name("Label13", cell(2, 3), "Velourd"),
        name("Label14", cell(2, 4), "Nefrine"),
        name("Label15", cell(2, 5), "Zarkiel"),
        name("Label16", cell(3, 1), "Ombrelune"),
        name("Label17", cell(3, 2), "Faelith"),
        name("Label18", cell(3, 3), "Korbeth"),
        name("Label19", cell(3, 4), "Lysorian"),
        {QStringLiteral("Label20"), {64, 272}, Face::Regular, QStringLiteral("Traduction : ") + translatorWithWeb()},
        name("Label21", cell(3, 5), "Brumelin"),
        name("Label22", cell(1, 6), "Quillon"),
        name("Label23", cell(2, 6), "Estravel"),
        name("Label24", cell(3, 6), "Torvane"),
        name("Label25", cell(3, 7), "Aubépin"),
        name("Label26", cell(2, 7), "Cendrix"),
        name("Label27", cell(1, 7), "Nivarel"),
        name("Label28", cell(1, 8), "Rhovan"),
        name("Label29", cell(2, 8), "Sélyne"),
        name("Label30", cell(3, 8), "Mordikai"),
        {QStringLiteral("Label31"), {40, 256}, Face::Regular,
         u8("Un remerciement spécial pour toutes les filles de la planète..")},
    };
}

// ---- Known bugs ----------------------------------------------------------

// Each repair mark comes after the last line of its fault's description and
// covers the end of that line where it runs on under the mark.
Labels knownBugsLabels() {
    // The two repair marks are the highest-numbered labels, so they are painted after the lines
    // they cover. Label11 at (208, 96) lies on Label5's row at y 96, and Label12 at (272, 192) on
    // Label10's row at y 192. Their menu-colour background hides the text beneath.
    return {
        {QStringLiteral("Label1"), {96, 16}, Face::Strike8, QStringLiteral("Ce programme contient juste deux \"bugs\":")},
        {QStringLiteral("Label2"), {16, 40}, Face::BoldStrike10, QStringLiteral("1) Champs Vide")},
        {QStringLiteral("Label3"), {16, 64}, Face::Regular,
         u8("Ce bug provient de la liste des mots. Quand un nom est généré,")},
        {QStringLiteral("Label4"), {16, 80}, Face::Regular, u8("il se peut que l'un des champs sois resté blanc.")},
        {QStringLiteral("Label5"), {16, 96}, Face::Regular, u8("Je travaille actuellement sur la réparation de ce bug.")},
        {QStringLiteral("Label6"), {16, 120}, Face::BoldStrike10, QStringLiteral("2) Longue liste = Longue Attente")},
        {QStringLiteral("Label7"), {16, 144}, Face::Regular,
         u8("Il s'agit d'un bug assez ennuyeux qui met beaucoup de temps à")},
        {QStringLiteral("Label8"), {16, 160}, Face::Regular,
         u8("générer un nom a partir d'une très longue liste de mots (Cela peut")},
        {QStringLiteral("Label9"), {16, 176}, Face::Regular,
         u8("aller jusqu'a 12 secondes pour un fichier pas si gros que ça....")},
        {QStringLiteral("Label10"), {16, 192}, Face::Regular,
         u8("Peut être que je vais diviser les listes par ordre alphabétique..")},
        {QStringLiteral("Label11"), {208, 96}, Face::RepairMark, QStringLiteral("REPARE")},
        {QStringLiteral("Label12"), {272, 192}, Face::RepairMark, QStringLiteral("REPARE")},
    };
}

// ---- Support -------------------------------------------------------------

Labels supportLabels() {
    // The text starts at y 112, below the Support record's signature box, which spans y 8 to 8 +
    // 97 = 105.
    return {
        {QStringLiteral("Label1"), {10, 112}, Face::Regular,
         u8("Si vous avez trouvé un bug ou que vous avez besoin d'aide")},
        {QStringLiteral("Label2"), {119, 128}, Face::Regular, QStringLiteral("envoyez un mail:")},
        {QStringLiteral("Label3"), {40, 144}, Face::Bold8, QStringLiteral("vexo@example.org ou vexo.tool@example.net")},
        {QStringLiteral("Label4"), {122, 160}, Face::Regular, QStringLiteral("Traduction :")},
        {QStringLiteral("Label5"), {82, 176}, Face::Bold8, translatorWithWeb()},
    };
}

// ---- What's new ----------------------------------------------------------

Labels whatsNewLabels() {
    // The list lines run 16 px apart, from y 40 to y 104, under the heading.
    return {
        {QStringLiteral("Label1"), {80, 16}, Face::Regular, QStringLiteral("Les changements dans la V 2.1 :")},
        {QStringLiteral("Label2"), {8, 40}, Face::Regular, u8("- Le bug \"Champ Blanc\" a été réparé")},
        {QStringLiteral("Label3"), {8, 56}, Face::Regular, QStringLiteral("- Plus besoin d'attendre longtemps (!)")},
        {QStringLiteral("Label4"), {8, 72}, Face::Regular, QStringLiteral("- Des listes de mots encore plus grand")},
        {QStringLiteral("Label5"), {8, 88}, Face::Regular, u8("- La vitesse et l'efficacité ont étés accrues")},
        {QStringLiteral("Label6"), {8, 104}, Face::Regular, QStringLiteral("- VF par ") + translatorWithWeb()},
    };
}

}  // namespace

// The signature box spans y 80 to 169, below Label3 at y 56. The OK button at y 192 ends at 217,
// inside the 225-pixel client height.
Record version() {
    return {QStringLiteral("Form7"), QStringLiteral("Version"), {354, 253}, {281, 225},
            versionLabels(), QRect{24, 80, 233, 89}, {88, 192, 105, 25}};
}

// No signature box; the OK button at y 296 sits below Label20 at y 272.
Record credits() {
    return {QStringLiteral("Form8"), QStringLiteral("Credits"), {295, 183}, {356, 328},
            creditsLabels(), std::nullopt, {112, 296, 129, 25}};
}

// No signature box; the OK button sits below the last description line at y 192.
Record knownBugs() {
    return {QStringLiteral("Form9"), QStringLiteral("Connaitre les bugs"), {400, 261}, {350, 259},
            knownBugsLabels(), std::nullopt, {128, 224, 97, 25}};
}

// The signature box is at the top, above every label.
Record support() {
    return {QStringLiteral("Form10"), QStringLiteral("Support"), {248, 121}, {305, 259},
            supportLabels(), QRect{32, 8, 241, 97}, {112, 208, 81, 25}};
}

// This is the only OK button 33 pixels high; the others are 25.
Record whatsNew() {
    return {QStringLiteral("Form13"), QStringLiteral("Quoi de neuf ?"), {389, 260}, {279, 173},
            whatsNewLabels(), std::nullopt, {96, 136, 89, 33}};
}

}  // namespace info_windows
