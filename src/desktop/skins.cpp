#include "desktop/skins.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "desktop/pictures.h"

namespace zorvan::desktop {

namespace {

// A theme: the colours of its palette and what its style sheet adds (the
// buttons, the tabs and the table headings; inputs keep the palette, so
// that the colours the program sets on them stay in force).
struct Theme {
  const char* name;
  const char* icon;
  const char* window;
  const char* window_text;
  const char* base;
  const char* alternate_base;
  const char* text;
  const char* button;
  const char* button_text;
  const char* highlight;
  const char* highlighted_text;
  const char* disabled_text;
  const char* sheet;
};

constexpr Theme kThemes[] = {
    {"Diamond", ":/skins/diamond.svg", "#e9eef5", "#14213d", "#ffffff", "#f2f6fb", "#14213d", "#dde6f1", "#14213d",
     "#3a78c3", "#ffffff", "#8a94a6",
     "QPushButton { border: 1px solid #9bb3d1; border-radius: 4px; padding: 3px 10px;"
     " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d9e4f2); }"
     "QPushButton:hover { border-color: #3a78c3; }"
     "QPushButton:pressed { background: #c7d7ec; }"
     "QHeaderView::section { background: #dde6f1; color: #14213d; border: 0; border-right: 1px solid #b8c8dc;"
     " padding: 2px 4px; }"},
    {"Obsidian", ":/skins/obsidian.svg", "#2b2b2e", "#e6e6e6", "#1e1e20", "#262629", "#e6e6e6", "#3a3a3e", "#f0f0f0",
     "#5b7fb0", "#ffffff", "#7d7d84",
     "QPushButton { border: 1px solid #111113; border-radius: 3px; padding: 3px 10px; color: #f0f0f0;"
     " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4a50, stop:1 #303034); }"
     "QPushButton:hover { border-color: #8aa6cf; }"
     "QPushButton:pressed { background: #26262a; }"
     "QHeaderView::section { background: #3a3a3e; color: #f0f0f0; border: 0; border-right: 1px solid #55555c;"
     " padding: 2px 4px; }"},
    {"Glossy", ":/skins/glossy.svg", "#16243a", "#e8eef7", "#0f1a2b", "#14223a", "#e8eef7", "#23406a", "#ffffff",
     "#3a7bd5", "#ffffff", "#6f7f96",
     "QPushButton { border: 1px solid #0a121f; border-radius: 6px; padding: 3px 10px; color: #ffffff;"
     " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5b8fd6, stop:0.49 #2f5f9e, stop:0.5 #234a80,"
     " stop:1 #2c5a96); }"
     "QPushButton:hover { border-color: #8ac6ec; }"
     "QPushButton:pressed { background: #1c3b66; }"
     "QHeaderView::section { color: #ffffff; border: 0; border-right: 1px solid #0a121f; padding: 2px 4px;"
     " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d6aa8, stop:1 #1f3d66); }"},
    {"Metropolis UI Blue", ":/skins/metropolis.svg", "#1d2b3a", "#ffffff", "#14202c", "#192634", "#ffffff",
     "#1e5fa8", "#ffffff", "#1e90ff", "#ffffff", "#b4c2d1",
     "QPushButton { border: 0; padding: 4px 10px; color: #ffffff; background: #1e5fa8; }"
     "QPushButton:hover { background: #2a74c7; }"
     "QPushButton:pressed { background: #174c88; }"
     "QPushButton:focus { border: 1px solid #ffffff; }"
     "QHeaderView::section { background: #1e5fa8; color: #ffffff; border: 0; border-right: 1px solid #14202c;"
     " padding: 2px 4px; }"},
};

constexpr const char* kPlainLook = "Windows";

// The plain look, as the application had it before any theme.
struct Plain {
  QString style;
  QPalette palette;
};
const Plain& PlainLook() {
  static const Plain plain = [] {
    QStyle* style = QApplication::style();
    QPalette palette = style->standardPalette();
    // Disabled text in the system's grey, dimmer than the text but still
    // read (the style's own is too pale to read on its ground).
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(QPalette::Disabled, role, QColor(0x6d, 0x6d, 0x6d));
    return Plain{style->name(), palette};
  }();
  return plain;
}

QPalette ThemePalette(const Theme& t) {
  QPalette p;
  const auto set = [&p](QPalette::ColorRole role, const char* colour) { p.setColor(role, QColor(colour)); };
  set(QPalette::Window, t.window);
  set(QPalette::WindowText, t.window_text);
  set(QPalette::Base, t.base);
  set(QPalette::AlternateBase, t.alternate_base);
  set(QPalette::Text, t.text);
  set(QPalette::Button, t.button);
  set(QPalette::ButtonText, t.button_text);
  set(QPalette::Highlight, t.highlight);
  set(QPalette::HighlightedText, t.highlighted_text);
  set(QPalette::ToolTipBase, t.base);
  set(QPalette::ToolTipText, t.text);
  set(QPalette::PlaceholderText, t.disabled_text);
  set(QPalette::BrightText, "#ff5050");
  set(QPalette::Link, t.highlight);
  const QColor light = QColor(t.button).lighter(150), dark = QColor(t.button).darker(200);
  p.setColor(QPalette::Light, light);
  p.setColor(QPalette::Midlight, QColor(t.button).lighter(120));
  p.setColor(QPalette::Mid, QColor(t.button).darker(130));
  p.setColor(QPalette::Dark, dark);
  p.setColor(QPalette::Shadow, Qt::black);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor(t.disabled_text));
  return p;
}

void SetStyle(const QString& name) {
  if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0) QApplication::setStyle(name);
}

}  // namespace

QStringList LookNames() {
  QStringList names;
  for (const Theme& t : kThemes) names << t.name;
  names << kPlainLook;
  return names;
}

QPalette PlainPalette() { return PlainLook().palette; }

std::optional<QString> ApplyLook(const QString& name) {
  const Plain& plain = PlainLook();
  if (name.compare(kPlainLook, Qt::CaseInsensitive) == 0) {
    qApp->setStyleSheet(QString());
    SetStyle(plain.style);
    QApplication::setPalette(plain.palette);
    QApplication::setPalette(plain.palette, "QCheckBox");
    return QString(kPlainLook);
  }
  for (const Theme& t : kThemes)
    if (name.compare(t.name, Qt::CaseInsensitive) == 0) {
      SetStyle("Fusion");
      const QPalette palette = ThemePalette(t);
      QApplication::setPalette(palette);
      // Fusion draws a check box's square in a shade of the window colour,
      // which on the themes' panels all but vanishes: the program's one
      // check box decides the language. A check box's window colour is
      // never filled in; here it is the text's, so that the square is
      // drawn in a shade of that.
      QPalette check_box = palette;
      check_box.setColor(QPalette::Window, QColor(t.window_text));
      QApplication::setPalette(check_box, "QCheckBox");
      qApp->setStyleSheet(t.sheet);
      return QString(t.name);
    }
  return std::nullopt;
}

QIcon LookIcon(const QString& name) {
  for (const Theme& t : kThemes)
    if (name == t.name) return SvgIcon(t.icon);
  return {};
}

}  // namespace zorvan::desktop
