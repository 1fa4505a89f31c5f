#!/usr/bin/python3
"""What a screen reader sees of a running program, read over AT-SPI.

  atspi_tree.py dump <application> [seconds] [window]
      Waits until the application's window (the one named `window`, a dialog too, when
      given) is on the accessibility bus, then prints every object below it, one a line,
      fields separated by tabs:
        role, name, "showing" or "-", "inside" or "outside" (whether its extents meet
        the window's), its actions, the names of the objects that label it.
      The entries of the drop-down lists are left out.
  atspi_tree.py press <application> <role> <name> [action]
      Runs the action (default "Press") of the first object of that role and name.
"""
import sys
import time

import pyatspi


def window_of(application, seconds, name=None):
    roles = (pyatspi.ROLE_FRAME,) if name is None else (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != application:
                continue
            for i in range(app.childCount):
                frame = app.getChildAtIndex(i)
                if frame is not None and frame.getRole() in roles and (name is None or frame.name == name) \
                        and frame.getState().contains(pyatspi.STATE_SHOWING) and frame.childCount > 0:
                    return frame
        time.sleep(0.2)
    raise SystemExit(f"{application}: no window on the accessibility bus after {seconds} s")


def extents(obj):
    try:
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return box.x, box.y, box.width, box.height


def meets(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def labels(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def objects(root):
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is None or child.getRole() == pyatspi.ROLE_LIST_ITEM:
            continue
        yield child
        yield from objects(child)


def dump(application, seconds=20, name=None):
    window = window_of(application, seconds, name)
    area = extents(window)
    for obj in objects(window):
        showing = obj.getState().contains(pyatspi.STATE_SHOWING)
        box = extents(obj)
        inside = box is not None and area is not None and meets(box, area)
        print("\t".join([obj.getRoleName(), obj.name, "showing" if showing else "-",
                         "inside" if inside else "outside", ",".join(actions(obj)), ",".join(labels(obj))]))


def press(application, role, name, action_name="Press"):
    for obj in objects(window_of(application, 20)):
        if obj.getRoleName() == role and obj.name == name:
            action = obj.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == action_name:
                    return 0 if action.doAction(i) else 1
            raise SystemExit(f"{role} {name!r} has no action {action_name}")
    raise SystemExit(f"no {role} named {name!r}")


if __name__ == "__main__":
    command, *arguments = sys.argv[1:] or ["help"]
    if command == "dump" and len(arguments) in (1, 2, 3):
        dump(arguments[0], *[float(a) for a in arguments[1:2]], *arguments[2:])
    elif command == "press" and len(arguments) in (3, 4):
        sys.exit(press(*arguments))
    else:
        sys.exit(__doc__)
