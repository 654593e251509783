#!/usr/bin/env python3
"""Decides with a SAT solver whether a wheel made of whole orbits of a cycle exists.

    cyclic-orbits-sat.py [--fixed F] [--multiplier A]... [--tickets N]
                         [--seconds S] [--solver cadical] [--solver-options O]
                         [--no-multipliers] [--cnf FILE] [-o WHEEL]
                         DRAWN PLAYED CONDITION PRIZE ORBITS

The group is the cycle x -> x + 1 (mod n) on the first n = PLAYED - F
positions, the last F positions fixed (F = 0 by default: the cycle of all
the numbers); --multiplier A adds x -> A x (mod n) to the group, for wheels
with more symmetry. A ticket (DRAWN positions) and a draw (CONDITION
positions) fall into orbits under the group; a union of ticket orbits covers every draw
exactly when it covers one representative of each draw orbit, since the
image of a ticket covering a draw covers the image of the draw. The question
is whether ticket orbits holding at most ORBITS * n tickets in all (ORBITS
orbits of full length; --tickets N: at most N) cover every draw with PRIZE matches. Encoding:

- one variable per ticket orbit, true when the orbit is in the wheel;
- per draw orbit, one clause: some chosen orbit holds a ticket sharing at
  least PRIZE positions with its representative draw;
- the count of tickets, exactly: an orbit of length L weighs L / g, g the
  greatest common divisor of the orbit lengths, and a sequential counter
  (Sinz) over the orbits, each input repeated as often as its weight, bounds
  the weighted sum by floor(ORBITS * n / g). Under the cycle of 28, orbits of
  6-subsets have 28 or 14 tickets (those invariant under x -> x + 14), so
  they weigh 2 and 1 and 10 orbits are a weight of 20;
- unless --no-multipliers, symmetry breaking by the multipliers x -> a x
  (a prime to n, fixed points kept) that normalise the group: each maps
  wheels of orbits onto wheels of orbits of the same size, so some image of
  any such wheel has as its lowest-numbered orbit the lowest-numbered of
  that orbit's class under the multipliers. Clauses: a chosen orbit that is
  not the lowest of its class has a lower-numbered chosen orbit (a prefix
  "or" over the orbits in their order). Sound: it keeps a solution whenever
  one exists.

The solver (cadical; another that reads DIMACS and prints "s ..."/"v ..."
lines works too) gets --seconds. On SATISFIABLE the wheel is decoded,
checked here on every draw orbit's representative and written to WHEEL in
the programs' wheel format (check it with `wheeltool verify`). The last line
printed is a table row: cell, orbits, tickets, result (found, impossible
or unknown), the solver's wall-clock seconds and processor seconds, solver
(its time limit is wall-clock: on a loaded machine it gets less).

A Python 3 script without extra packages: the 6/28 "4 if 6" formula (13,468
draw orbits, 48 million literals) takes about a minute to write.
"""

import argparse
import itertools
import math
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time


def orbits_of(played, size, generators):
    """All SIZE-subsets of 0..played-1 as bit masks, grouped into orbits of the
    group the GENERATORS (maps of masks) generate. Returns the index of each
    mask's orbit and the orbits, each the list of its members, the lowest
    first."""
    index = {}
    orbits = []
    for combination in itertools.combinations(range(played), size):
        mask = 0
        for position in combination:
            mask |= 1 << position
        if mask in index:
            continue
        index[mask] = len(orbits)
        members = [mask]
        for member in members: # grows while it is walked: a breadth-first closure
            for generator in generators:
                image = generator(member)
                if image not in index:
                    index[image] = len(orbits)
                    members.append(image)
        members.sort()
        orbits.append(members)
    return index, orbits


def rotated(mask, n, fixed_mask):
    low = (1 << n) - 1
    cyclic = mask & low
    return ((cyclic << 1) | (cyclic >> (n - 1))) & low | (mask & fixed_mask)


def multiplied(mask, a, n, fixed_mask):
    image = mask & fixed_mask
    for position in range(n):
        if mask >> position & 1:
            image |= 1 << (a * position % n)
    return image


def covering_masks(draw, played, drawn, prize):
    """The tickets (masks) sharing at least PRIZE positions with DRAW."""
    inside = [p for p in range(played) if draw >> p & 1]
    outside = [p for p in range(played) if not draw >> p & 1]
    for shared in range(prize, min(drawn, len(inside)) + 1):
        if drawn - shared > len(outside):
            continue
        for part in itertools.combinations(inside, shared):
            base = 0
            for p in part:
                base |= 1 << p
            for rest in itertools.combinations(outside, drawn - shared):
                mask = base
                for p in rest:
                    mask |= 1 << p
                yield mask


class Formula:
    """Clauses streamed into a file (the 6/28 formula would not fit as lists)."""

    def __init__(self, body):
        self.variables = 0
        self.clauses = 0
        self.literals = 0
        self.body = body

    def new(self):
        self.variables += 1
        return self.variables

    def add(self, clause):
        self.clauses += 1
        self.literals += len(clause)
        self.body.write(" ".join(map(str, clause)) + " 0\n")

    def at_most(self, inputs, bound):
        """Sinz's sequential counter: at most BOUND of INPUTS (repeats allowed) true."""
        if bound < 0:
            self.add([])
            return
        if bound == 0:
            for x in inputs:
                self.add([-x])
            return
        previous = None
        for i, x in enumerate(inputs):
            last = i == len(inputs) - 1
            if previous is not None:
                self.add([-x, -previous[bound - 1]]) # one more than BOUND
            if last:
                break
            current = [self.new() for _ in range(bound)]
            self.add([-x, current[0]])
            if previous is None:
                for j in range(1, bound):
                    self.add([-current[j]])
            else:
                for j in range(bound):
                    self.add([-previous[j], current[j]])
                for j in range(1, bound):
                    self.add([-x, -previous[j - 1], current[j]])
            previous = current

    def write(self, path):
        self.body.close()
        with open(path, "w") as out, open(self.body.name) as body:
            out.write(f"p cnf {self.variables} {self.clauses}\n")
            shutil.copyfileobj(body, out)
        os.unlink(self.body.name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("drawn", type=int)
    parser.add_argument("played", type=int)
    parser.add_argument("condition", type=int)
    parser.add_argument("prize", type=int)
    parser.add_argument("orbits", type=int, help="at most this many full orbits' worth of tickets")
    parser.add_argument("--tickets", type=int, help="at most this many tickets instead (short orbits count less)")
    parser.add_argument("--fixed", type=int, default=0, help="positions the cycle leaves fixed")
    parser.add_argument("--seconds", type=int, default=1800)
    parser.add_argument("--solver", default="cadical")
    parser.add_argument("--solver-options", default="", help="passed to the solver, e.g. --solver-options=--sat")
    parser.add_argument("--multiplier", type=int, action="append", default=[],
                        help="the wheel also invariant under x -> A x (on the cycle's positions)")
    parser.add_argument("--no-multipliers", action="store_true")
    parser.add_argument("--shadow", action="store_true",
                        help="draws covered through the orbits of PRIZE-subsets the tickets hold")
    parser.add_argument("--cnf", help="keep the formula in this file")
    parser.add_argument("-o", dest="output", help="the wheel found")
    options = parser.parse_args()
    drawn, played, condition, prize = options.drawn, options.played, options.condition, options.prize
    n = played - options.fixed
    if not (1 <= prize <= min(drawn, condition) and drawn <= played and condition <= played and n >= 2):
        sys.exit("no such cell")
    if any(math.gcd(a, n) != 1 for a in options.multiplier):
        sys.exit(f"a multiplier must be prime to {n}")
    fixed_mask = ((1 << played) - 1) ^ ((1 << n) - 1)
    started = time.monotonic()

    generators = [lambda mask: rotated(mask, n, fixed_mask)]
    generators += [lambda mask, a=a: multiplied(mask, a, n, fixed_mask) for a in options.multiplier]
    ticket_index, tickets = orbits_of(played, drawn, generators)
    _, draws = orbits_of(played, condition, generators)
    work = tempfile.mkdtemp()
    formula = Formula(open(os.path.join(work, "clauses"), "w"))
    variable = [formula.new() for _ in tickets]
    budget = options.tickets if options.tickets is not None else options.orbits * n
    shadow_note = ""
    if not options.shadow:
        for draw in draws:
            formula.add(sorted({variable[ticket_index[mask]] for mask in covering_masks(draw[0], played, drawn, prize)}))
    else:
        # One variable per orbit of PRIZE-subsets, true only where a chosen
        # ticket orbit holds the orbit's first member; a draw orbit needs one
        # of its first draw's PRIZE-subsets among them.
        subset_index, subsets = orbits_of(played, prize, generators)
        present = [formula.new() for _ in subsets]
        for draw in draws:
            inside = [p for p in range(played) if draw[0] >> p & 1]
            formula.add(sorted({present[subset_index[sum(1 << p for p in part)]]
                                for part in itertools.combinations(inside, prize)}))
        for f, members in enumerate(subsets):
            holders = {variable[ticket_index[mask]] for mask in covering_masks(members[0], played, drawn, prize)}
            formula.add([-present[f]] + sorted(holders))
        # Redundant: a ticket holds C(DRAWN, PRIZE) subsets, so the wheel's
        # shadow has at most that many times its tickets.
        per_ticket = math.comb(drawn, prize)
        shadow_unit = 0
        for members in subsets:
            shadow_unit = math.gcd(shadow_unit, len(members))
        formula.at_most([present[f] for f, members in enumerate(subsets) for _ in range(len(members) // shadow_unit)],
                        per_ticket * budget // shadow_unit)
        shadow_note = (f"{len(subsets)} orbits of {prize}-subsets, a shadow of at most {per_ticket * budget}, ")

    unit = 0
    for members in tickets:
        unit = math.gcd(unit, len(members))
    inputs = [variable[o] for o, members in enumerate(tickets) for _ in range(len(members) // unit)]
    formula.at_most(inputs, budget // unit)

    classes = 0
    if not options.no_multipliers:
        multipliers = [a for a in range(2, n) if math.gcd(a, n) == 1]
        prefix = None
        for o, members in enumerate(tickets):
            lowest = min([o] + [ticket_index[multiplied(members[0], a, n, fixed_mask)] for a in multipliers])
            if lowest == o:
                classes += 1
            elif prefix is not None:
                formula.add([-variable[o], prefix])
            else:
                formula.add([-variable[o]])
            # prefix: some orbit numbered o or lower is chosen.
            grown = formula.new()
            formula.add([-variable[o], grown])
            if prefix is None:
                formula.add([-grown, variable[o]])
            else:
                formula.add([-prefix, grown])
                formula.add([-grown, prefix, variable[o]])
            prefix = grown

    cell = f"{drawn}/{played} \"{prize} if {condition}\""
    lengths = sorted({len(members) for members in tickets})
    print(f"{cell}, cycle of {n}" + (f" and {options.fixed} fixed" if options.fixed else "") +
          "".join(f", x -> {a}x" for a in options.multiplier) +
          f": {len(tickets)} ticket orbits (lengths {lengths}), {len(draws)} draw orbits, "
          f"at most {budget} tickets (weight {budget // unit} in units of {unit}), " + shadow_note +
          (f"{classes} classes under the multipliers, " if classes else "") +
          f"{formula.variables} variables, {formula.clauses} clauses, "
          f"{formula.literals} literals; written in {time.monotonic() - started:.0f} s",
          flush=True)

    try:
        cnf = options.cnf or os.path.join(work, "formula.cnf")
        formula.write(cnf)
        solving = time.monotonic()
        run = subprocess.run([options.solver, "-t", str(options.seconds), "-q"] + options.solver_options.split() + [cnf],
                             stdout=subprocess.PIPE, text=True)
        took = time.monotonic() - solving
        usage = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = usage.ru_utime + usage.ru_stime
    finally:
        shutil.rmtree(work)
    status = ""
    values = set()
    for line in run.stdout.splitlines():
        if line.startswith("s "):
            status = line[2:].strip()
        elif line.startswith("v "):
            values.update(int(x) for x in line[2:].split() if int(x) > 0)
    result = {"SATISFIABLE": "found", "UNSATISFIABLE": "impossible"}.get(status, "unknown")

    count = 0
    if result == "found":
        chosen = [o for o in range(len(tickets)) if variable[o] in values]
        wheel = [ticket for o in chosen for ticket in tickets[o]]
        count = len(wheel)
        assert count <= budget and len(set(wheel)) == count
        for draw in draws:
            assert any(bin(draw[0] & ticket).count("1") >= prize for ticket in wheel), "a draw left uncovered"
        if options.output:
            with open(options.output, "w", newline="") as out:
                out.write(f"{played} numere la {prize}/{condition} pentru extragerea cu {drawn} "
                          f"numere in {count} variante simple.\r\n")
                for ticket in sorted(wheel, key=lambda t: [p for p in range(played) if t >> p & 1]):
                    out.write("".join(f"{p + 1} " for p in range(played) if ticket >> p & 1) + "\r\n")
        print(f"{len(chosen)} orbits, {count} tickets" + (f", written to {options.output}" if options.output else ""))
    print(f"{drawn}-{played}-{condition}-{prize}\t{options.orbits}\t{budget}\t{result}\t{took:.0f}\t{cpu:.0f}\t{' '.join([options.solver] + options.solver_options.split())}")


if __name__ == "__main__":
    main()
