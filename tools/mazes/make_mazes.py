#!/usr/bin/env python3
"""Writes the maze game's stage files Game<group>0<variant>.Maz into the folder given.

Every stage is a maze carved on a grid of odd size (walls between the passages), its start in
the top-left corner, one exit, doors of the four colours on the way from the start to the exit
with each door's key lying in a side passage that can be reached before that door, and a few
hidden-energy cells. The same files are written on every run (fixed seeds). Every file is
checked before it is written: read back, every door and key colour 0..3, and a breadth-first
search over (cell, keys taken, doors opened) reaches the exit within MAX_STEPS steps (half the
game's default time limit of 300 s at one step a quarter second).

Usage: make_mazes.py <folder>
"""
import os
import random
import sys
from collections import deque

FLOOR, WALL, START, EXIT, DOOR, KEY, ENERGY = 0, 1, 2, 3, 4, 5, 6
MAX_STEPS = 600
# group: (size, doors, energy cells)
GROUPS = {1: (15, 1, 2), 2: (21, 2, 2), 3: (27, 3, 3), 4: (33, 4, 3), 5: (39, 4, 4),
          9: (47, 5, 4), 10: (53, 6, 5), 11: (61, 7, 5)}


def carve(size, rng):
    """A perfect maze: passages on odd cells, joined through the walls between them."""
    g = [[WALL] * size for _ in range(size)]
    stack = [(1, 1)]
    g[1][1] = FLOOR
    while stack:
        c, r = stack[-1]
        steps = [(dc, dr) for dc, dr in ((2, 0), (-2, 0), (0, 2), (0, -2))
                 if 0 < c + dc < size - 1 and 0 < r + dr < size - 1 and g[r + dr][c + dc] == WALL]
        if not steps:
            stack.pop()
            continue
        dc, dr = rng.choice(steps)
        g[r + dr // 2][c + dc // 2] = FLOOR
        g[r + dr][c + dc] = FLOOR
        stack.append((c + dc, r + dr))
    return g


def neighbours(size, c, r):
    for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        if 0 <= c + dc < size and 0 <= r + dr < size:
            yield c + dc, r + dr


def tree_bfs(g, size, start, blocked=()):
    """Distances and parents over open cells from start, not entering blocked cells."""
    dist, parent = {start: 0}, {start: None}
    q = deque([start])
    while q:
        p = q.popleft()
        for n in neighbours(size, *p):
            if n not in dist and g[n[1]][n[0]] != WALL and n not in blocked:
                dist[n] = dist[p] + 1
                parent[n] = p
                q.append(n)
    return dist, parent


def solve(g, size):
    """Fewest steps from the start to an exit over (cell, keys taken, doors opened)."""
    keys = {}
    doors = {}
    start = None
    for r in range(size):
        for c in range(size):
            b = g[r][c]
            if b == START:
                start = (c, r)
            elif b & 15 == KEY:
                keys[(c, r)] = len(keys)
            elif b & 15 == DOOR:
                doors[(c, r)] = len(doors)
    first = (start, 0, 0)
    seen = {first: 0}
    q = deque([first])
    while q:
        state = q.popleft()
        (p, taken, opened) = state
        d = seen[state]
        if g[p[1]][p[0]] == EXIT:
            return d
        for n in neighbours(size, *p):
            b = g[n[1]][n[0]]
            kind = b & 15
            t, o = taken, opened
            if kind == WALL:
                continue
            if kind == KEY and not taken >> keys[n] & 1:
                t |= 1 << keys[n]
            if kind == DOOR and not opened >> doors[n] & 1:
                colour = b >> 4
                have = sum(1 for k, i in keys.items() if taken >> i & 1 and g[k[1]][k[0]] >> 4 == colour)
                used = sum(1 for k, i in doors.items() if opened >> i & 1 and g[k[1]][k[0]] >> 4 == colour)
                if have - used <= 0:
                    continue
                o |= 1 << doors[n]
            s = (n, t, o)
            if s not in seen:
                seen[s] = d + 1
                q.append(s)
    return None


def make_stage(group, variant):
    size, door_count, energy_count = GROUPS[group]
    for attempt in range(1000):
        rng = random.Random(group * 100000 + variant * 10000 + attempt)
        g = carve(size, rng)
        start = (1, 1)
        dist, parent = tree_bfs(g, size, start)
        # The exit: a dead end far from the start, but not so far that the stage takes too long.
        far = min(max(dist.values()), MAX_STEPS // 2)
        ends = [p for p, d in dist.items() if far * 2 // 3 <= d <= far and p != start
                and sum(1 for n in neighbours(size, *p) if g[n[1]][n[0]] != WALL) == 1]
        if not ends:
            continue
        exit_ = rng.choice(sorted(ends))
        path = []
        p = exit_
        while p is not None:
            path.append(p)
            p = parent[p]
        path.reverse()
        # Doors on the passages between cells (an even coordinate), spread along the way.
        joints = [i for i, (c, r) in enumerate(path) if (c % 2 == 0) != (r % 2 == 0) and i > 2]
        if len(joints) < door_count * 3:
            continue
        door_at = [joints[(k + 1) * len(joints) // (door_count + 1)] for k in range(door_count)]
        on_path = set(path)
        keys = []
        ok = True
        for k, i in enumerate(door_at):
            before = door_at[k - 1] if k > 0 else 0
            # The part of the maze reached from the way between the last door and this one.
            region, _ = tree_bfs(g, size, path[before], blocked={path[j] for j in door_at if j != door_at[k - 1] or k == 0} | {path[i]})
            side = [p for p in region if p not in on_path and p not in keys and p != start
                    and sum(1 for n in neighbours(size, *p) if g[n[1]][n[0]] != WALL) == 1]
            if not side:
                ok = False
                break
            side.sort(key=lambda p: (tree_bfs(g, size, p)[0].get(path[i], 0), p))
            keys.append(rng.choice(side[:4]))
        if not ok:
            continue
        g[start[1]][start[0]] = START
        g[exit_[1]][exit_[0]] = EXIT
        for k, i in enumerate(door_at):
            colour = k % 4
            c, r = path[i]
            g[r][c] = DOOR | colour << 4
            kc, kr = keys[k]
            g[kr][kc] = KEY | colour << 4
        floors = sorted(p for p in dist if g[p[1]][p[0]] == FLOOR and p not in on_path)
        for p in rng.sample(floors, energy_count):
            g[p[1]][p[0]] = ENERGY
        steps = solve(g, size)
        if steps is None or steps > MAX_STEPS:
            continue
        return g, steps
    raise SystemExit(f"no stage for group {group} variant {variant}")


def check(data, size):
    w, h = data[0], data[1]
    assert w == h == size and len(data) == 2 + w * h and w <= 101
    cells = data[2:]
    for b in cells:
        assert b & 15 <= ENERGY
        assert b & 15 not in (DOOR, KEY) or b >> 4 <= 3
    starts = [i for i, b in enumerate(cells) if b == START]
    assert len(starts) == 1 and starts[0] % w < 11 and starts[0] // w < 11
    assert any(b == EXIT for b in cells)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    made = set()
    for group in GROUPS:
        for variant in (1, 2, 3):
            g, steps = make_stage(group, variant)
            size = len(g)
            data = bytes([size, size] + [b for row in g for b in row])
            check(data, size)
            assert data not in made, "two variants are the same maze"
            made.add(data)
            name = f"Game{group}0{variant}.Maz"
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
            print(f"{name}: {size} x {size}, shortest way {steps} steps")


if __name__ == "__main__":
    main()
