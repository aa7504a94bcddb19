"""The layouts of the levels: the way from the spawn points to the place and what stands on
it. A course is traced like a pen on the ground: a centre line of straights and arcs
(`trace`), walls of cones, fences or containers on both sides of it, closed behind the
start, and an end where the place waits (a bay to drive into, a dock or a yard bay to back
into, a gap between cars along a kerb). Walls leave gaps narrower than any truck, so the one
way to the place is along the course.

Every course is a `Course`: its kind (the level's "Kind" marker), the place, the spare width
beside the truck there, its spawn points, and `draw(lk)` giving the objects of its
"Obstacles". Headings are in degrees; 0 looks along +z, 90 along +x (level_kit.rot)."""

import math

import trucks
from level_kit import TRUCK_WIDTH, container, obstacle, parked_car, rot
from scene_kit import obj

CONE = [0.5, 0.8, 0.5]
CONE_GAP = 2.5          # cone to cone along a wall: a gap of 2 m, no way through for a truck
FENCE_HEIGHT = 1.1
CAR_COLOURS = ["car_red", "car_blue", "car_white", "car_black"]

# The place's ends: the truck's ends stand at +-ENDS; what closes the place stands beyond.
MOUTH = trucks.ENDS + 0.6
STOP = trucks.ENDS + 1.6


def world(pose, x, z):
    """A point given in the frame of `pose` (x to the right, z ahead), on the ground."""
    px, pz, ph = pose
    dx, dz = rot(ph, x, z)
    return (px + dx, pz + dz)


def ahead(pose, d, side=0.0, turn=0.0):
    """The pose `d` ahead of `pose` (and `side` to its right), turned by `turn` degrees."""
    x, z = world(pose, side, d)
    return (x, z, (pose[2] + turn) % 360)


# ---------------------------------------------------------------- the centre line

def trace(start, program, step=0.1):
    """The centre line of a course: from `start`, each ("S", length) goes straight, each
    ("L" or "R", radius, degrees) turns left or right on that radius. Returns poses every
    `step` metres."""
    x, z, h = start
    out = [(x, z, h)]
    for cmd in program:
        if cmd[0] == "S":
            n = max(1, int(round(cmd[1] / step)))
            dh = 0.0
        else:
            radius, angle = cmd[1], cmd[2]
            n = max(1, int(round(math.radians(angle) * radius / step)))
            dh = (angle / n) * (1 if cmd[0] == "R" else -1)
        d = (cmd[1] if cmd[0] == "S" else math.radians(cmd[2]) * cmd[1]) / n
        for _ in range(n):
            h += dh / 2
            x += d * math.sin(math.radians(h))
            z += d * math.cos(math.radians(h))
            h += dh / 2
            out.append((x, z, h % 360))
    return out


def at_length(line, s):
    """The pose `s` metres along a traced line (its step is 0.1 m)."""
    return line[max(0, min(len(line) - 1, int(round(s / 0.1))))]


def length_of(line):
    return 0.1 * (len(line) - 1)


def offset(line, side):
    """The points `side` metres to the right of a traced line (negative: to the left)."""
    return [world(p, side, 0) for p in line]


def along(points, spacing):
    """Points every `spacing` metres along a polyline, its ends included."""
    out = [points[0]]
    carry = 0.0
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        seg = math.hypot(bx - ax, bz - az)
        d = spacing - carry
        while d <= seg:
            t = d / seg
            out.append((ax + (bx - ax) * t, az + (bz - az) * t))
            d += spacing
        carry = seg - (d - spacing)
    if math.hypot(out[-1][0] - points[-1][0], out[-1][1] - points[-1][1]) > spacing * 0.4:
        out.append(points[-1])
    return out


def straightened(points, tolerance=0.1, longest=15.0):
    """A polyline with as few corners as keep it within `tolerance` of the one given, and no
    piece longer than `longest`: one fence or kerb box per piece, not one per sample."""
    out = [points[0]]
    i = 0
    while i < len(points) - 1:
        j = i + 1
        while j + 1 < len(points):
            (ax, az), (bx, bz) = points[i], points[j + 1]
            seg = math.hypot(bx - ax, bz - az)
            if seg > longest:
                break
            far = max(abs((px - ax) * (bz - az) - (pz - az) * (bx - ax)) / seg for px, pz in points[i + 1:j + 1])
            if far > tolerance:
                break
            j += 1
        out.append(points[j])
        i = j
    return out


# ---------------------------------------------------------------- what stands on it

class Drawing:
    """Collects a course's objects under unique names."""

    def __init__(self, lk):
        self.lk = lk
        self.objs = []
        self.count = {}

    def name(self, prefix):
        n = self.count.get(prefix, 0)
        self.count[prefix] = n + 1
        return "%s%d" % (prefix, n)

    def cones(self, points, spacing=CONE_GAP, prefix="Cone"):
        for x, z in along(points, spacing):
            self.objs.append(obstacle(self.lk, self.name(prefix), x, z, 0, CONE, "cone", mesh="Cone", mass=5))

    def box(self, prefix, a, b, height, thickness, material):
        """A solid box from a to b on the ground (a fence, a kerb, a wall)."""
        (ax, az), (bx, bz) = a, b
        length = math.hypot(bx - ax, bz - az)
        h = math.degrees(math.atan2(bx - ax, bz - az))
        self.objs.append(obstacle(self.lk, self.name(prefix), (ax + bx) / 2, (az + bz) / 2, h,
                                  [thickness, height, length], material))

    def fence(self, points, material="barrier", height=FENCE_HEIGHT, thickness=0.3):
        for a, b in zip(points, points[1:]):
            self.box("Fence", a, b, height, thickness, material)

    def containers(self, points):
        """Containers end to end along a polyline (12 m each, the last one shortened)."""
        for a, b in zip(points, points[1:]):
            seg = math.hypot(b[0] - a[0], b[1] - a[1])
            n = max(1, int(math.ceil(seg / 12.2)))
            for j in range(n):
                t0, t1 = j / n, (j + 1) / n
                p = (a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0)
                q = (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)
                self.box("Container", p, q, 2.6, 2.5, "container")

    def wall(self, style, points):
        if style == "cones":
            self.cones(points)
        elif style == "fence":
            self.fence(straightened(along(points, 1.0)))
        elif style == "containers":
            self.containers(along(points, 6.0))
        else:
            raise ValueError("no wall style " + style)

    def car(self, x, z, h, colour=None, name=None):
        colour = colour or CAR_COLOURS[len(self.objs) % 4]
        self.objs.append(parked_car(self.lk, name or self.name("Car"), x, z, h, colour))

    def post(self, x, z, material="pole", size=(0.4, 1.6, 0.4)):
        self.objs.append(obstacle(self.lk, self.name("Post"), x, z, 0, list(size), material))

    def deco(self, prefix, x, z, h, size, material, mesh="Cube", y=None):
        """Something drawn but not solid: a line on the ground, a sign overhead."""
        self.objs.append(obj(self.name(prefix), position=[x, size[1] / 2 if y is None else y, z],
                             rotation=[0, h, 0], components=self.lk.shape(mesh, size, material)))


# ---------------------------------------------------------------- the course

class Course:
    def __init__(self, kind, place, spare, entry="forward"):
        self.kind = kind            # the level's "Kind" marker
        self.place = place          # (x, z, heading): where the truck stands when parked
        self.spare = spare          # metres beside the truck in the place, both sides together
        self.entry = entry          # "forward" (drive in) or "reverse" (back in)
        self.spawns = []            # (x, z, heading) of each spawn point
        self.painters = []          # each draws part of the course into a Drawing
        self.sites = {}             # feature name: (x, z, heading) where it stands
        self.neighbours = "cars"    # what stands either side of the place

    @property
    def half_gap(self):
        return (TRUCK_WIDTH + self.spare) / 2

    def draw(self, lk):
        d = Drawing(lk)
        for paint in self.painters:
            paint(d)
        return d.objs

    def mouth(self):
        """The two points (left, right) where the way meets the place's open end."""
        m = self.half_gap + 2.45
        z = -MOUTH if self.entry == "forward" else MOUTH
        return world(self.place, -m, z), world(self.place, m, z)


def place_pocket(c, rows=False):
    """The place's surroundings: a car (or a container) either side, named NeighbourL and
    NeighbourR, kerbs along their outer sides and a barrier across the closed end, so that
    the place is entered from its open end only."""
    def paint(d):
        sign = 1 if c.entry == "forward" else -1
        hg = c.half_gap
        for j, side in enumerate((-1, 1)):
            if c.neighbours == "containers":
                x, z = world(c.place, side * (hg + 1.25), 0)
                d.objs.append(container(d.lk, "Neighbour" + "LR"[j], x, z, c.place[2]))
            else:
                x, z = world(c.place, side * (hg + 1.0), sign * 1.0)
                d.objs.append(parked_car(d.lk, "Neighbour" + "LR"[j], x, z, c.place[2], CAR_COLOURS[j + 1]))
        m = hg + 2.45
        kerb = hg + 2.3 if c.neighbours == "cars" else hg + 2.65
        z0, z1 = -sign * MOUTH, sign * STOP
        if c.neighbours == "containers":
            z0, z1 = -sign * 6.2, sign * 6.2
            m = hg + 2.8
        for side in (-1, 1):
            d.box("Kerb", world(c.place, side * kerb, z0), world(c.place, side * kerb, z1), 0.5, 0.3, "barrier")
        d.box("Barrier", world(c.place, -m, z1), world(c.place, m, z1), 1.0, 0.5, "barrier")
        if rows:
            for j, side in enumerate((-1, 1)):
                x, z = world(c.place, side * (hg + 4.6), sign * 1.0)
                d.objs.append(parked_car(d.lk, "Row" + "LR"[j], x, z, c.place[2], CAR_COLOURS[(j + 3) % 4]))
    c.painters.append(paint)


# Metres of course behind its start, inside the wall that closes it there.
START_ROOM = 10.0


def corridor(c, line, width, style="cones", start_cap=True, end=None, skip=()):
    """Walls either side of a traced centre line, `width` apart, closed behind its start
    and joined at its end to `end` (a pair of points, left and right; by default the
    place's mouth). `skip` lists (from, to) lengths along the line left open on both sides
    (where a toll gate or a fuel stop stands with walls of its own)."""
    w = width if callable(width) else (lambda s: width)
    left = [world(p, -w(0.1 * j) / 2, 0) for j, p in enumerate(line)]
    right = [world(p, w(0.1 * j) / 2, 0) for j, p in enumerate(line)]
    end = end if end is not None else c.mouth()

    def pieces(points):
        out, cur = [], []
        for j, p in enumerate(points):
            s = 0.1 * j
            if any(a <= s <= b for a, b in skip):
                if cur:
                    out.append(cur)
                cur = []
            else:
                cur.append(p)
        if cur:
            out.append(cur)
        return out

    def paint(d):
        lp, rp = pieces(left), pieces(right)
        if end:
            lp[-1] = lp[-1] + [end[0]]
            rp[-1] = rp[-1] + [end[1]]
        if start_cap:
            # One wall round the start: back along the left, across, out along the right,
            # set back far enough that the chase camera behind a truck at the start stands
            # inside it rather than seeing the wall from behind.
            back_l = world(line[0], -w(0) / 2, -START_ROOM)
            back_r = world(line[0], w(0) / 2, -START_ROOM)
            first = list(reversed(lp[0])) + [back_l, back_r] + rp[0]
            d.wall(style, first)
            rest = lp[1:] + rp[1:]
        else:
            rest = lp + rp
        for piece in rest:
            d.wall(style, piece)
    c.painters.append(paint)


def spawns_along(c, line, spots):
    """Spawn points on the centre line: each spot a length along it, or (length, metres to
    the right)."""
    for spot in spots:
        s, side = spot if isinstance(spot, tuple) else (spot, 0.0)
        c.spawns.append(ahead(at_length(line, s), 0, side))


def widths(*steps):
    """A width that changes along a course: widths(8, (30, 12), (45, 8)) is 8 m, from 30 m
    along 12 m, from 45 m along 8 m again; between two steps it changes over 4 m."""
    def w(s):
        out = steps[0]
        for at, value in steps[1:]:
            if s >= at:
                out = value
            elif s > at - 4:
                out = out + (value - out) * (s - (at - 4)) / 4
        return out
    return w


# ---------------------------------------------------------------- the kinds

def lane(start, program, width, spare, spawn_at, kind="lane", style="cones", rows=False,
         gate_list=(), fingers=None, sites=None):
    """A lane from the start to a bay driven into forwards at its end, walled by `style`
    (cones or fences). The last piece of the program should be a straight of 12 m or more,
    so the truck is in line before the place. `gate_list` holds gates across it: (length
    along, centre of the opening to the right of the centre line, opening width).
    `fingers` = (first, pitch, opening, side, last): from `first` metres along, every `pitch`
    metres until `last`, a finger of cones reaches out from one wall and then the other
    (`side` -1: the left one first), leaving `opening` metres free at the other wall: a
    slalom. `sites` names lengths along where a feature stands (its own walls beside it)."""
    line = trace(start, program)
    c = Course(kind, ahead(line[-1], MOUTH), spare)
    corridor(c, line, width, style=style)
    place_pocket(c, rows=rows)
    w = width if callable(width) else (lambda s: width)

    def paint(d):
        for s, centre, gw in gate_list:
            p = at_length(line, s)
            half = w(s) / 2
            a, b = centre - gw / 2, centre + gw / 2
            d.fence([world(p, -half, 0), world(p, a - 0.2, 0)])
            d.fence([world(p, b + 0.2, 0), world(p, half, 0)])
            for x in (a - 0.2, b + 0.2):
                d.post(*world(p, x, 0), material="lamp_red", size=(0.4, 2.6, 0.4))
            # The gate's beam overhead, above any truck.
            mx, mz = world(p, centre, 0)
            d.deco("Beam", mx, mz, p[2], [gw + 0.8, 0.3, 0.3], "barrier", y=4.6)
        if fingers:
            s, pitch, opening, side, last = fingers
            while s <= last:
                p = at_length(line, s)
                half = w(s) / 2
                tip = -side * (half - opening)
                d.cones([world(p, side * half, 0), world(p, tip, 0)], spacing=1.6, prefix="Finger")
                d.post(*world(p, tip, 0), material="lamp_red", size=(0.3, 1.4, 0.3))
                s += pitch
                side = -side
    c.painters.append(paint)
    for name, s in (sites or {}).items():
        c.sites[name] = at_length(line, s)
    spawns_along(c, line, spawn_at)
    c.line = line
    return c


def alley(start, program, width, spare, spawn_at, kind="alley", style="containers", neighbours="containers",
          sites=None):
    """An alley between containers (an L or a U), ending in a bay between two containers."""
    line = trace(start, program)
    c = Course(kind, ahead(line[-1], 6.2 + 0.5), spare)
    c.neighbours = neighbours
    m = c.half_gap + 2.8
    corridor(c, line, width, style=style, end=(world(c.place, -m, -6.2), world(c.place, m, -6.2)))
    place_pocket(c)
    for name, s in (sites or {}).items():
        c.sites[name] = at_length(line, s)
    spawns_along(c, line, spawn_at)
    c.line = line
    return c


def parallel(origin, street, gap, aisle, spare, spawn_at, cars_before=3, cars_after=2, kind="parallel"):
    """A street with a kerb on the right and a row of parked cars along it, and a gap of
    `gap` metres between two of them: the place, parallel to the kerb. `aisle` is the free
    width between the row and the cars parked across the street. The place stands at the
    front end of the gap."""
    hw = 1.0  # half a car's width
    row_x = aisle / 2 + hw          # the row's centre, right of the street's middle
    place_local_z = street - 10 - 4.3 - 1.2 - (trucks.FRONT_REACH - trucks.ENDS)
    c = Course(kind, world(origin, row_x - 0.5, place_local_z) + ((origin[2]) % 360,), spare)
    c.neighbours = "row"

    def paint(d):
        kerb_x = row_x + hw + 0.4
        far_x = -(aisle / 2 + hw)
        # The kerb and the wall behind the far row; closed behind the start and at the end.
        d.box("Kerb", world(origin, kerb_x, -4), world(origin, kerb_x, street), 0.5, 0.3, "barrier")
        d.box("Wall", world(origin, far_x - 1.4, -4), world(origin, far_x - 1.4, street), 1.2, 0.4, "concrete")
        d.box("Back", world(origin, far_x - 1.4, -4), world(origin, kerb_x, -4), 1.2, 0.4, "concrete")
        d.box("End", world(origin, far_x - 1.4, street), world(origin, kerb_x, street), 1.2, 0.4, "concrete")
        # The row along the kerb: cars before the gap, the gap, cars after it.
        front = place_local_z + trucks.FRONT_REACH + 0.7 + 2.3   # the first car after the gap
        back = front - 4.6 - gap                   # the last car before it
        for j in range(cars_after):
            x, z = world(origin, row_x, front + 5.4 * j)
            d.objs.append(parked_car(d.lk, "NeighbourR" if j == 0 else d.name("Car"), x, z, origin[2],
                                     CAR_COLOURS[j % 4]))
        for j in range(cars_before):
            x, z = world(origin, row_x, back - 5.4 * j)
            d.objs.append(parked_car(d.lk, "NeighbourL" if j == 0 else d.name("Car"), x, z, origin[2],
                                     CAR_COLOURS[(j + 2) % 4]))
        # The far row, across the street.
        z = 4.0
        while z < street - 4:
            x, zz = world(origin, far_x, z)
            d.car(x, zz, origin[2])
            z += 5.6
        # Lines on the ground: the parking strip along the kerb.
        mx, mz = world(origin, row_x - hw - 0.15, street / 2)
        d.deco("Line", mx, mz, origin[2], [0.12, 0.02, street - 6], "marking", y=0.01)
    c.painters.append(paint)
    for s, side in spawn_at:
        c.spawns.append(ahead(origin, s, side))
    return c


def dock(origin, depth, width, bays, marked, spare, spawn_at, kind="loadingdock", lorries=()):
    """A loading dock: the warehouse's wall across the far end of a fenced apron (`depth`
    deep, `width` wide, `origin` the middle of its near side, looking at the wall), with
    `bays` dock bays side by side, bumper walls between them; the marked bay is the place,
    backed into. `lorries` are (x, z, heading) of containers parked on the apron, in the
    apron's frame."""
    oh = origin[2]
    pitch = TRUCK_WIDTH + spare + 1.0    # a bumper is 1 m thick
    first = -(bays - 1) * pitch / 2
    pz = depth - 0.25 - STOP
    place = world(origin, first + marked * pitch, pz) + ((oh + 180) % 360,)
    c = Course(kind, place, spare, entry="reverse")
    c.neighbours = "bumpers"
    hw = width / 2

    def paint(d):
        d.box("DockWall", world(origin, -hw, depth), world(origin, hw, depth), 3.5, 0.5, "concrete")
        for j in range(bays + 1):
            x = first - pitch / 2 + j * pitch
            name = {marked: "NeighbourL", marked + 1: "NeighbourR"}.get(j) or d.name("Bumper")
            wx, wz = world(origin, x, depth - 0.25 - 3.0)
            d.objs.append(obstacle(d.lk, name, wx, wz, oh, [1.0, 1.2, 6.0], "concrete"))
            if j < bays:
                dx, dz = world(origin, x + pitch / 2, depth - 0.3)
                d.deco("Door", dx, dz, oh, [pitch - 1.4, 2.8, 0.1], "booth" if j == marked else "container", y=2.0)
        d.fence([world(origin, -hw, depth), world(origin, -hw, 0), world(origin, hw, 0), world(origin, hw, depth)])
        for x, z, h in lorries:
            wx, wz = world(origin, x, z)
            d.objs.append(container(d.lk, d.name("Lorry"), wx, wz, (oh + h) % 360))
    c.painters.append(paint)
    for z, x, h in spawn_at:
        c.spawns.append(ahead(origin, z, x, h))
    return c


def yard(origin, bays, marked, depth, aisle, length, spare, spawn_at, filled, kind="yard"):
    """A fenced yard: a row of painted bays either side of an aisle (`origin` the middle of
    the aisle's near end, looking along it). Cars stand in the bays of `filled` ((row, bay),
    row 0 on the left) and in the two beside the marked one, the place, backed into from
    the aisle."""
    oh = origin[2]
    hg = (TRUCK_WIDTH + spare) / 2
    pitch = hg + 1.0                  # a car in each bay beside the place leaves its gap
    mr, mb = marked

    def bay_pose(r, b):
        side = -1 if r == 0 else 1
        x = side * (aisle / 2 + depth / 2)
        z = 8 + (b + 0.5) * pitch
        return world(origin, x, z) + ((oh + (90 if r == 0 else -90)) % 360,)

    place = bay_pose(mr, mb)
    c = Course(kind, place, spare, entry="reverse")
    c.neighbours = "bays"

    def paint(d):
        hw = aisle / 2 + depth + 0.6
        top = 8 + bays * pitch + 10
        d.fence([world(origin, -hw, 0), world(origin, -hw, top), world(origin, hw, top),
                 world(origin, hw, 0), world(origin, -hw, 0)])
        for r in (0, 1):
            for b in range(bays):
                bx, bz, bh = bay_pose(r, b)
                for e in (-0.5, 0.5):
                    lx, lz = world((bx, bz, bh), e * pitch, 0)
                    d.deco("Line", lx, lz, bh, [0.12, 0.02, depth - 0.6], "marking", y=0.01)
                if r == mr and b in (mb - 1, mb + 1):
                    x, z = world((bx, bz, bh), 0, -1.0)
                    d.objs.append(parked_car(d.lk, "Neighbour" + ("L" if b < mb else "R"), x, z, bh,
                                             CAR_COLOURS[b % 4]))
                elif (r, b) in filled:
                    x, z = world((bx, bz, bh), 0, -1.0)
                    d.car(x, z, bh)
        d.box("Barrier", world(place, -hg - 0.2, -STOP), world(place, hg + 0.2, -STOP), 0.6, 0.4, "barrier")
    c.painters.append(paint)
    for z, x, h in spawn_at:
        c.spawns.append(ahead(origin, z, x, h))
    return c


def open_bay(place, spare, entry, spawns, kind, fence=None, extra=None):
    """A place in an open, fenced area: for the hopper and the trailer levels, whose
    features bring their own structures. `fence` is a closed polyline round the area."""
    c = Course(kind, place, spare, entry=entry)

    def paint(d):
        if fence:
            d.fence(fence)
        if extra:
            extra(d)
    c.painters.append(paint)
    c.spawns = list(spawns)
    return c


def park_cars(c, frame, spots):
    """Cars parked beside the course, at (x, z, heading) in the frame of `frame`."""
    def paint(d):
        for x, z, h in spots:
            wx, wz = world(frame, x, z)
            d.car(wx, wz, (frame[2] + h) % 360)
    c.painters.append(paint)
    return c
