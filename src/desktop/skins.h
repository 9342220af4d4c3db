#pragma once
// The program's looks: four themes of its own over Qt's Fusion style
// ("Diamond" light, "Obsidian", "Glossy" and "Metropolis UI Blue" dark),
// each a palette and a style sheet, and "Windows", the plain system look
// the program started with. Which look is chosen, what it does to the main
// window and when it is stored is the shell's business; this only puts a
// look on the application.

#include <QIcon>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <optional>

namespace zorvan::desktop {

// The names of the looks, as the program names them.
QStringList LookNames();

// Puts the look named `name` (in any letter case) on every window. The
// look's name as the program names it, or nothing when no look has that
// name; the look in force then stays.
std::optional<QString> ApplyLook(const QString& name);

// The palette of the plain system look. Controls that the looks do not
// paint (the date picker) keep it, and its edit ground is the "window
// colour" of the program's colour settings in every look.
QPalette PlainPalette();

// The small picture of a look for the skin menu (null for the plain look).
QIcon LookIcon(const QString& name);

}  // namespace zorvan::desktop
