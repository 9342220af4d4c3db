#!/usr/bin/python3
"""Reads the zorvanfix window over AT-SPI as a screen reader would.

  a11y_read.py read          the caption, the tabs, the inputs and the results
  a11y_read.py tab INDEX     opens the tab INDEX (0 is the first)
  a11y_read.py focus NAME    moves the focus to the input named NAME (its label)
  a11y_read.py cells         only the result table of the open tab
  a11y_read.py inputs        only the inputs shown
"""
import sys
import time

import pyatspi


# The program registers under its application name.
NAMES = ("Kompensacja", "zorvanfix")


def find_app(wait=20.0):
    end = time.time() + wait
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name in NAMES and app.childCount > 0:
                return app
        time.sleep(0.5)
    sys.exit(f"no application {NAMES} on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window_of(app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG) and showing(w):
            return w
    return app.getChildAtIndex(0)


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def label_of(node):
    """The input's name as a screen reader says it: a list is named by the
    label it is labelled by, its own name being its chosen item."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
            return relation.getTarget(0).name
    return node.name


def inputs(window):
    roles = (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
             pyatspi.ROLE_DATE_EDITOR)
    for node, _ in walk(window):
        if node.getRole() in roles and showing(node):
            yield node


def result_table(window):
    for node, _ in walk(window):
        if node.getRole() == pyatspi.ROLE_TABLE and showing(node):
            return node
    return None


def print_cells(window):
    table = result_table(window)
    if table is None:
        print("no result table shown")
        return
    t = table.queryTable()
    heads = [t.getColumnDescription(c) for c in range(t.nColumns)]
    print(f"result table: {t.nRows} rows x {t.nColumns} columns, headers {heads}")
    for r in range(t.nRows):
        cells = [t.getAccessibleAt(r, c).name for c in range(t.nColumns)]
        print(f"  row {r + 1}: {cells[0]!r:45} {cells[1]!r}")


def read(window):
    print(f"window: {window.name!r} ({window.getRoleName()})")
    for node, _ in walk(window):
        if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
            tabs = [t.name for t in node if t is not None and t.getRole() == pyatspi.ROLE_PAGE_TAB]
            print(f"tabs ({len(tabs)}): {tabs}")
            break
    print_inputs(window)
    print("buttons:")
    for node, _ in walk(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(node):
            print(f"  {node.name!r}  ({node.description!r})")
    print_cells(window)


def print_inputs(window):
    print("inputs (name -> role: text):")
    for node in inputs(window):
        value = text_of(node) if node.getRole() != pyatspi.ROLE_COMBO_BOX else node.name
        print(f"  {label_of(node)!r:32} -> {node.getRoleName()}: {value!r}")


def select_tab(window, index):
    for node, _ in walk(window):
        if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
            tabs = [t for t in node if t is not None and t.getRole() == pyatspi.ROLE_PAGE_TAB]
            tabs[index].queryAction().doAction(0)
            return
    sys.exit("no tab list")


def focus(window, name):
    for node in inputs(window):
        if label_of(node) == name:
            node.queryComponent().grabFocus()
            return
    sys.exit(f"no input named {name!r}")


def main():
    window = window_of(find_app())
    if sys.argv[1:2] == ["focus"]:
        focus(window, sys.argv[2])
    elif sys.argv[1:2] == ["tab"]:
        select_tab(window, int(sys.argv[2]))
    elif sys.argv[1:2] == ["cells"]:
        print_cells(window)
    elif sys.argv[1:2] == ["inputs"]:
        print_inputs(window)
    else:
        read(window)


if __name__ == "__main__":
    main()
