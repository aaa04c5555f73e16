#!/usr/bin/env python3
"""Runs quib-solve on random layouts under the four rule combinations and prints one line per
run (layout, rules, exit status, stored count, digest of the report), for comparing two builds:

    bench/random_layouts.py OLD/quib-solve > old.txt
    bench/random_layouts.py NEW/quib-solve > new.txt
    cmp old.txt new.txt

The layouts come from a fixed seed: one big piece, random other pieces, two to six empty cells."""
import concurrent.futures
import hashlib
import random
import subprocess
import sys

ROWS, COLUMNS = 5, 4
RULES = [("no", "no"), ("yes", "no"), ("no", "yes"), ("yes", "yes")]


def random_layout(rng):
    while True:
        grid = [["" for _ in range(COLUMNS)] for _ in range(ROWS)]
        empty = rng.randint(2, 6)

        def free_cells():
            return [(r, c) for r in range(ROWS) for c in range(COLUMNS) if not grid[r][c]]

        def place(cells, symbol):
            if all(0 <= r < ROWS and 0 <= c < COLUMNS and not grid[r][c] for r, c in cells):
                for r, c in cells:
                    grid[r][c] = symbol
                return True
            return False

        r, c = rng.randint(0, ROWS - 2), rng.randint(0, COLUMNS - 2)
        place([(r, c), (r, c + 1), (r + 1, c), (r + 1, c + 1)], "@")
        for _ in range(200):
            cells = free_cells()
            if len(cells) <= empty:
                break
            r, c = rng.choice(cells)
            kind = rng.random()
            if kind < 0.3:
                place([(r, c), (r + 1, c)], "|")
            elif kind < 0.6:
                place([(r, c), (r, c + 1)], "-")
            elif len(cells) > empty:
                place([(r, c)], "*")
        if len(free_cells()) == empty:
            return "\n".join("".join(s or "." for s in row) for row in grid) + "\n"


def run(binary, layout, rules):
    continuous, push = rules
    p = subprocess.run([binary, f"--continuous={continuous}", f"--push={push}", "--stats", "-"],
                       input=layout.encode(), capture_output=True)
    nodes = p.stderr.decode(errors="replace").split(" time:")[0].strip()
    digest = hashlib.sha1(p.stdout).hexdigest()
    return f"{layout.replace(chr(10), '/')} {continuous},{push} rc={p.returncode} {nodes} {digest}"


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 2200
    rng = random.Random(12)
    layouts = [random_layout(rng) for _ in range(count)]
    jobs = [(layout, rules) for layout in layouts for rules in RULES]
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        for line in pool.map(lambda job: run(binary, *job), jobs):
            print(line)


if __name__ == "__main__":
    main()
