"""The city beside a car park: a junction of one of the four kinds with its signal heads,
stop zones, walk paths, AI cars, cyclists and pedestrians. The roads run north of the car
park's barrier, so the traffic never stands on the truck's way."""

from scene_kit import Looks, obj, prefab, ref, write

KINDS = ["standard", "oneway", "together", "tjunction"]
TIMING = {"yellowTime": 1, "greenTime": 6, "redTime": 1, "peopleTime": 6, "flickRate": 0.5,
          "maxFlickCount": 2}


def templates():
    """The crowd's templates, with a look of their own."""
    def lk_write(name, root):
        write("prefabs/city/%s.json" % name, {"objects": [root]})

    lk = Looks()
    lk_write("car", obj("Car", tag="Car", components=[
        {"type": "RigidBody", "isKinematic": True, "mass": 1200},
        {"type": "BoxCollider", "size": [1.8, 1.4, 4], "center": [0, 0.75, 0]},
        {"type": "AICar"}] + lk.shape("Cube", [1.8, 0.9, 4], "car_blue", center=[0, 0.5, 0]), children=[
        obj("Cabin", position=[0, 1.2, -0.2], components=lk.shape("Cube", [1.6, 0.6, 2.2], "car_glass"))]))
    lk = Looks()
    lk_write("cyclist", obj("Cyclist", tag="Bcycle", components=[
        {"type": "RigidBody", "isKinematic": True, "mass": 90},
        {"type": "BoxCollider", "size": [0.6, 1.6, 1.8], "center": [0, 0.85, 0]},
        {"type": "AICyclist"}], children=[
        obj("Frame", position=[0, 0.5, 0], components=lk.shape("Cube", [0.1, 0.5, 1.5], "pole")),
        obj("Rider", position=[0, 1.2, 0], components=lk.shape("Capsule", [0.4, 1.0, 0.4], "car_red"))]))

    def person(name, behaviour, colour):
        lk = Looks()
        parts = [
            obj("Hips", position=[0, 1.0, 0], components=[
                {"type": "RigidBody", "isKinematic": True}, {"type": "BoxCollider", "size": [0.34, 0.3, 0.22]}]
                + lk.shape("Cube", [0.34, 0.6, 0.22], colour)),
            obj("Head", position=[0, 1.62, 0], components=[
                {"type": "RigidBody", "isKinematic": True}, {"type": "SphereCollider", "radius": 0.12}]
                + lk.shape("Sphere", [0.24, 0.24, 0.24], "pallet")),
        ]
        if behaviour[0]["type"] == "MovePath":
            parts += [obj("Leg" + s, position=[x, 0.42, 0], components=[
                {"type": "RigidBody", "isKinematic": True}, {"type": "BoxCollider", "size": [0.12, 0.76, 0.12]}]
                + lk.shape("Cube", [0.12, 0.76, 0.12], "car_black")) for s, x in (("L", -0.1), ("R", 0.1))]
        return obj(name, tag="People", components=[
            {"type": "RigidBody", "isKinematic": True, "mass": 70},
            {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.3, "height": 1.8, "center": [0, 0.95, 0]},
            {"type": "Animator"}] + behaviour + [
            {"type": "NPCStats", "destroy": True, "timeToDestroy": 3, "boundsMass": 8, "col": [ref(".")]}],
            children=parts)

    lk_write("walker", person("Walker", [{"type": "MovePath"}, {"type": "PedestrianAgent", "movePath": ref(".")}],
                              "car_white"))
    lk_write("figure", person("Figure", [{"type": "StandingCrowd", "idleVariants": 3, "changeTime": 5}], "container"))

    def head(name, lamps, view):
        lk = Looks()
        children = [obj("Pole", position=[0, 1.2, 0], components=lk.shape("Cylinder", [0.12, 2.4, 0.12], "pole"))]
        for j, (lamp, lit) in enumerate(lamps):
            children.append(obj(lamp, position=[0, 3.0 - 0.4 * j, 0],
                                components=lk.shape("Sphere", [0.3, 0.3, 0.3], "lamp_off", lit)))
        return obj(name, components=[view], children=children)

    # A puff of steam from a drain by the kerb, the one effect the junction's FXBlock lists.
    lk = Looks()
    lk_write("steam", obj("Steam", children=[
        obj("Puff%d" % j, position=[0.15 * (j % 2), 0.4 + 0.45 * j, 0.1 * j],
            components=lk.shape("Sphere", [0.35 + 0.2 * j] * 3, "booth")) for j in range(3)]))

    lk_write("car_head", head("CarHead", [("Red", "lamp_red"), ("Yellow", "lamp_amber"), ("Green", "lamp_green"),
                                          ("Arrow", "lamp_green")],
                              {"type": "ViewCarSemaphore", "greenG": {"asset": "lamp_green"},
                               "redG": {"asset": "lamp_red"}, "yellowG": {"asset": "lamp_amber"},
                               "arrowG": {"asset": "lamp_green"}, "mshR": ref("Red"), "mshY": ref("Yellow"),
                               "mshG": ref("Green"), "mshA": ref("Arrow")}))
    lk_write("people_head", head("PeopleHead", [("Red", "lamp_red"), ("Green", "lamp_green")],
                                 {"type": "ViewPeopleSemaphore", "greenG": {"asset": "lamp_green"},
                                  "redG": {"asset": "lamp_red"}, "mshR": ref("Red"), "mshG": ref("Green")}))


def _zone(name, p, center, size, cars, people):
    return obj(name, tag="PeopleSemaphore", components=[
        {"type": "BoxCollider", "center": center, "size": size, "isTrigger": True},
        {"type": "SemaphoreMovementSide", "carSemaphores": [ref(p + c) for c in cars],
         "peopleSemaphores": [ref(p + c) for c in people]}])


def _route(name, points, turn=False):
    """A route and its points as AIWaypoint markers (children in the route's coordinates)."""
    return obj(name, components=[{"type": "TrafficRoute", "points": points, "turn": turn, "loop": False}],
               children=[obj("W%d" % j, position=pt, components=[{"type": "AIWaypoint"}])
                         for j, pt in enumerate(points)])


# The speed (km/h) an AI driver slows to in a brake zone: the stretch before each way into
# the junction.
BRAKE_SPEED = 20


def _brake_zones(kind):
    """Brake zones on the ways in: east-bound and west-bound before the crossing, and the
    north-south road's way in from the south (and from the north on the T-junction)."""
    zones = [("BrakeWest", [-16, 1, -2], [8, 3, 6]), ("BrakeEast", [16, 1, 2], [8, 3, 6])]
    if kind == "oneway":
        zones = zones[:1]
    elif kind == "tjunction":
        zones.append(("BrakeNorth", [0, 1, 16], [8, 3, 8]))
    else:
        zones.append(("BrakeSouth", [3, 1, -10], [4, 3, 8]))
    return [obj(n, position=pos, components=[{"type": "BoxCollider", "isTrigger": True, "size": size},
                                             {"type": "AIBrakeZone", "targetSpeed": BRAKE_SPEED}])
            for n, pos, size in zones]


def _vehicle(name, kind, position, route):
    field = "AICar.route" if kind == "car" else "AICyclist.route"
    return prefab(name, "prefabs/city/" + kind, position=position, overrides={field: ref(route)})


def junction(kind, lk, at=(0.0, 62.0)):
    """The junction as a child "City" of a level; paths in it are from the level's root."""
    p = "City/"
    trigger = {"type": "BoxCollider", "center": [0, 1, 0], "size": [9, 4, 9], "isTrigger": True}
    walk = obj("Walk", components=[{"type": "WalkPath", "lanes": [[[-6.5, 0, -6], [-6.5, 0, 14]],
                                                                  [[6.5, 0, 14], [6.5, 0, -6]]],
                                    "spawnPoints": [ref(p + "Walk/Spawn0"), ref(p + "Walk/Spawn1")]}],
               children=[obj("Spawn0", position=[-6.5, 0, -6], components=[
                             {"type": "SpawnPoint", "pedestrianPrefab": {"prefab": "prefabs/city/walker"}}]),
                         obj("Spawn1", position=[6.5, 0, 14], components=[
                             {"type": "SpawnPoint", "lane": 1, "pedestrianPrefab": {"prefab": "prefabs/city/walker"}}])])
    walkers = [prefab("Walker", "prefabs/city/walker", position=[-6.5, 0, 8],
                      overrides={"MovePath.walkPath": ref(p + "Walk"), "MovePath.lane": 0}),
               prefab("Walker2", "prefabs/city/walker", position=[6.5, 0, 2],
                      overrides={"MovePath.walkPath": ref(p + "Walk"), "MovePath.lane": 1}),
               prefab("Bystander", "prefabs/city/figure", position=[9, 0, 9])]
    east_west = [_route("Straight", [[-60, 0, -3], [60, 0, -3]]), _route("Back", [[60, 0, 3], [-60, 0, 3]])]
    cars = [_vehicle("Car", "car", [-30, 0, -3], p + "Straight"), _vehicle("Car2", "car", [30, 0, 3], p + "Back"),
            _vehicle("Cyclist", "cyclist", [-45, 0, -3], p + "Straight")]
    heads = {n: prefab(n, "prefabs/city/car_head", position=pos, rotation=[0, h, 0]) for n, pos, h in (
        ("West", [-9.5, 0, -5], 90), ("East", [9.5, 0, 5], -90), ("South", [5, 0, -9.5], 0), ("North", [-5, 0, 9.5], 180))}
    peds = {n: prefab(n, "prefabs/city/people_head", position=pos) for n, pos in (
        ("PedWest", [-6.5, 0, -4.5]), ("PedEast", [6.5, 0, 4.5]), ("PedNorth", [-4.5, 0, 6.5]))}
    zone_w = _zone("ZoneWest", p, [-6.75, 1, 0], [4.5, 4, 8], ["West"], ["PedWest"])
    zone_e = _zone("ZoneEast", p, [6.75, 1, 0], [4.5, 4, 8], ["East"], ["PedEast"])
    zone_n = _zone("ZoneNorth", p, [0, 1, 6.75], [8, 4, 4.5], ["North"], ["PedNorth"])
    north_south = [_route("Northbound", [[3, 0, -12], [3, 0, 60]]), _route("Left", [[-60, 0, -1], [-3, 0, -1], [2, 0, 3], [2, 0, 60]], True)]
    if kind == "standard":
        system = dict({"type": "StandardSemaphoreSystem", "blockFirstWay": True, "arrowTime": 4,
                       "firstWayCarLights": [ref(p + "West"), ref(p + "East")],
                       "secondWayCarLights": [ref(p + "South"), ref(p + "North")],
                       "allPeopleLights": [ref(p + "PedWest"), ref(p + "PedEast")]}, **TIMING)
        children = list(heads.values()) + [peds["PedWest"], peds["PedEast"], zone_w, zone_e] + north_south + [
            _vehicle("TurnCar", "car", [-40, 0, -1], p + "Left")]
    elif kind == "oneway":
        system = dict({"type": "OneWaySemaphoreSystem", "firstWayCarLights": [ref(p + "West")],
                       "allPeopleLights": [ref(p + "PedWest"), ref(p + "PedEast")]}, **TIMING)
        trigger["size"] = [3, 4, 8]
        children = [heads["West"], peds["PedWest"], peds["PedEast"], zone_w]
        east_west = east_west[:1]
        cars = cars[:1] + cars[2:]
    elif kind == "together":
        system = dict({"type": "TogetherArrowSemaphoreSystem", "blockFirstWay": True,
                       "firstWayCarLights": [ref(p + "West"), ref(p + "East")],
                       "secondWayCarLights": [ref(p + "South"), ref(p + "North")],
                       "allPeopleLights": [ref(p + "PedWest")]}, **TIMING)
        children = list(heads.values()) + [peds["PedWest"], zone_w] + north_south[1:] + [
            _vehicle("TurnCar", "car", [-25, 0, -1], p + "Left")]
    else:
        system = dict({"type": "TSemaphoreSystem", "arrowTime": 4,
                       "firstWayCarLights": [ref(p + "West"), ref(p + "East")],
                       "secondWayCarLights": [ref(p + "North")],
                       "firstWayPeopleLights": [ref(p + "PedWest")],
                       "secondWayPeopleLights": [ref(p + "PedNorth")]}, **TIMING)
        children = [heads["West"], heads["East"], heads["North"], peds["PedWest"], peds["PedNorth"], zone_w, zone_n,
                    _route("SideTurn", [[-2, 0, 60], [-2, 0, 2], [-60, 0, -3]], True),
                    _vehicle("SideCar", "car", [-2, 0, 30], p + "SideTurn")]
    # Each road strip's MeshSize points at its mesh, whose size a tool reads.
    road = lambda name, pos, size, material: obj(name, position=pos, components=lk.shape("Cube", size, material) + [
        {"type": "MeshSize", "meshFilter": ref(p + name)}])
    roads = [road("RoadEW", [0, 0.01, 0], [120, 0.02, 12], "road"), road("Crossing", [-6.5, 0.02, 0], [3, 0.02, 12], "marking")]
    if kind != "oneway":
        roads.append(road("RoadNS", [0, 0.01, 30], [12, 0.02, 60], "road"))
    effects = [prefab("Steam", "prefabs/city/steam", position=[-11, 0, 7.5])]
    # The kind of the junction, named for the scene's authors and tools.
    kind_marker = {"type": "LightManager", "TCrossroad": kind == "tjunction", "standardCrossroad": kind == "standard"}
    fx = {"type": "FXBlock", "particlePrefabs": [{"prefab": "prefabs/city/steam"}]}
    return obj("City", position=[at[0], 0, at[1]], components=[trigger, system, kind_marker, fx],
               children=roads + children + [walk] + walkers + east_west + cars + _brake_zones(kind) + effects)
