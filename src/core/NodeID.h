#pragma once

#include "core/NodeIDFwd.h"
#include "engine/base/NamedEnum.h"

namespace Vornak::Quenlor {

/// The kinds of block. Stored maps hold these names, so their spelling is part of the map format.
NAMED_ENUM(NodeID, None, BrickWall, StoneWall, WoodenPoles, WoodenWall, ConcretePillar,
           RedIronPillar, GrayIronPillar, Glass, TemperedGlass, BrickBlock, SteelBlock, WoodenTable,
           WoodenChairs, WoodenDoor, WoodenBed, LEDLight, Light, Petro, TV, Can, Sedan, WoodenBox,
           WoodenStairShort, WoodenStairNormal, WoodenStairLong, Bottle1, Bottle2, Bottle3, Bottle4,
           Bottle5, Bottle6, Bottle7, Bottle8, Bottle9, WoodenCabinet1, WoodenCabinet2,
           WoodenCabinet3, WoodenCabinet4, WoodenCabinet5, WoodenCabinet6, WoodenCabinet7,
           RedPickupTruck, GreenPickupTruck, YellowPickupTruck, TurquoiseTruck, GreenTruck,
           PurpleTruck, PoliceCar, Gas, WashingMachine, Oven, Refrigerator, WallPaintings,
           FilingCabinet, CactusPots1, CactusPots2, CactusPots3, FlowerBasket, ClothesBasket,
           FlowerVase1, FlowerVase2, FlowerVase3, FlowerVase4, TurquoiseSedan, YellowSedan,
           TurquoiseContainer, GreenContainer, PurpleContainer, MagnifyingGlass, HardString,
           SedanTire, YellowSedanFront, YellowSedanBack, YellowSedanFrontDoor, YellowSedanBackDoor,
           YellowSedanFrame, TruckEngine, AirConditioner, CentrifugalFurnace, ComputerTree,
           ElectricChargeRemover, ElectrictTower, TechnocomCompute, Teleprompter, TelevisionWall,
           TeslaEmit, VilaEngine, WallDashboard, EliteRedIron, Conveyor, ElevatorMotor,
           IndustrialGasCylinders, RocketEngine, Cable, RedCable, FusionReactor, MiniEngine,
           TankWheel, RocketEngineV2, SignalingDevice, ActivationSwitch, Propeller, BlackBox,
           AntiAircraftGuns, Magnet = 1000);

}  // namespace Vornak::Quenlor
