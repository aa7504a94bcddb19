#!/usr/bin/env python3
"""Fails when the content generator's modules import each other in a circle.

    python3 tests/generator_imports.py scripts/content

Every import counts, including those inside functions: a circle hidden in a function
still ties the two modules together."""

import ast
import os
import sys


def imports(folder):
    names = {f[:-3] for f in os.listdir(folder) if f.endswith(".py")}
    graph = {}
    for name in names:
        tree = ast.parse(open(os.path.join(folder, name + ".py")).read(), name)
        deps = set()
        for node in ast.walk(tree):
            if isinstance(node, ast.Import):
                deps |= {a.name.split(".")[0] for a in node.names}
            elif isinstance(node, ast.ImportFrom) and node.module:
                deps.add(node.module.split(".")[0])
        graph[name] = sorted(deps & names - {name})
    return graph


def circle(graph):
    """One circle as a list of module names, or None."""
    state = {}

    def visit(n, path):
        state[n] = "open"
        for d in graph[n]:
            if state.get(d) == "open":
                return path[path.index(d):] + [d]
            if d not in state:
                found = visit(d, path + [d])
                if found:
                    return found
        state[n] = "done"
        return None

    for n in sorted(graph):
        if n not in state:
            found = visit(n, [n])
            if found:
                return found
    return None


if __name__ == "__main__":
    found = circle(imports(sys.argv[1]))
    if found:
        print("import circle: " + " -> ".join(found))
        sys.exit(1)
    print("no import circle among %d modules" % len(imports(sys.argv[1])))
