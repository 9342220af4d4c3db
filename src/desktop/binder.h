#pragma once
// The one binder between a window of the form model and its Qt widgets.
//
// Every component that the user sees has a widget of the same objectName
// under the window's root widget (from its Designer form); the kinds that
// are not widgets get their Qt object from the binder: a popup menu a QMenu with its items as QActions, an action a
// QAction on the window, a timer a QTimer. The binder applies every change
// of the model to its widget with the widget's signals blocked, so nothing
// echoes back, and forwards only the user's own changes (typing, a choice
// in a list, a tab switch, a click) to the model.

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "forms/form.h"

class QMenu;
class QTextDocument;
class QWidget;

namespace zorvan::desktop {

// How a window's widgets and its model disagree: the names of components
// without a widget (or with a widget of the wrong class) and the names of
// widgets that are no component.
struct BindCheck {
  QStringList missing;
  QStringList extra;
  bool Ok() const { return missing.isEmpty() && extra.isEmpty(); }
  QString Describe() const;
};

class BindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sets the lines (blocks) of `document` bold or regular as `bold` says (a
// document's headings); lines past the flags are regular.
void SetBoldLines(QTextDocument& document, const std::vector<bool>& bold);

// Whether a component of `kind` is shown by a widget of its own.
bool IsWidgetKind(forms::Kind kind);

// Compares the model `form` with the named widgets under `root`.
BindCheck CheckBinding(const forms::Form& form, const QWidget& root);

class Binder : public QObject {
  Q_OBJECT

 public:
  // Throws BindError naming the missing and extra widgets when `root` and
  // `form` disagree.
  Binder(forms::Form& form, QWidget& root);
  ~Binder() override;

  forms::Form& Form() const { return form_; }
  QWidget& Root() const { return root_; }
  // The Qt object that shows `component`, or nullptr.
  QObject* ObjectOf(const forms::Component* component) const { return objects_.value(component); }
  // The component shown by `object`, or nullptr.
  forms::Component* ComponentOf(const QObject* object) const { return components_.value(object); }
  QMenu* MenuOf(const forms::Component* popup) const;
  // Applies the model's colours and bold faces again, after a new look
  // has changed the colours its system colours stand for and, repolishing
  // every widget under its style sheet, given back the fonts from before.
  void RefreshLook();
  // Stops showing the model's changes; the widgets keep what they show.
  void Detach() { subscription_.Reset(); }

 private:
  void Bind(forms::Component& component, QObject& object);
  void ConnectUser(forms::Component& component, QObject& object);
  void ApplyAll(forms::Component& component);
  // Gives the buttons shown by `command` or using it as their action the
  // accessible name and description of their current language.
  void NameButtonsOf(const forms::Component& command);
  void Apply(const forms::Notification& n);
  void Apply(forms::Component& component, forms::Change what, int column, int row);

  forms::Form& form_;
  QWidget& root_;
  QHash<const forms::Component*, QObject*> objects_;
  QHash<const QObject*, forms::Component*> components_;
  // The picture of each image index, made once: a standard icon reads and
  // decodes every size of its picture each time it is asked for, and a
  // window's buttons, menu items and actions share a few pictures.
  QIcon Icon(int image);
  QHash<int, QIcon> icons_;
  // The timer that blinks each component blinked.
  QHash<const forms::Component*, const forms::Timer*> blinkers_;
  forms::Subscription subscription_;
};

}  // namespace zorvan::desktop
