/*
 * Pins the interface ids that clients rely on, in two ways. The first three tests ask live
 * objects, managers and the service for literal ids and check both what they answer and what they
 * refuse. The last compares the ids declared in the interface headers with literal values. The
 * literals are repeated here on purpose: taking them from the headers would let a changed id pass
 * unnoticed.
 */
#include "support/Client.h"
#include "support/Types.h"

namespace ZEL::Tests {
namespace {

// The ids as clients have them compiled in.
constexpr ZELUUID repairId{0x520b11c44e153ffb, 0x9f12d4f428b1a532};
constexpr ZELUUID dependenciesId{0xd8fbf8f566a43648, 0x84543ac17f73a460};
// This value stands again in the table of the last test, as do those of dynamicObjectId, loadId
// and managerId. Here a binding must answer to it; there the header must declare it.
constexpr ZELUUID objectId{0x0ed91838164f3111, 0xa17624d6083d3df8};
constexpr ZELUUID dynamicObjectId{0xca55a4b1e7843dab, 0xae131a476d55067c};
constexpr ZELUUID extendedCoreId{0xdfa365640a9f36d5, 0x96fc7ed771a5118a};
constexpr ZELUUID loadId{0x804616af668b3117, 0xbadb4385cd004c49};
constexpr ZELUUID extensionManagerId{0xaf02b0891f6e3fe7, 0xa9e46cd7cff78cb8};
constexpr ZELUUID managerId{0x434095a8f58b3185, 0xb5f08a238c767bf5};
constexpr ZELUUID serviceId{0xb35e30e5d0843bf2, 0xa580fe146e5f3789};
constexpr ZELUUID cleanupId{0x101624d6c4c936a3, 0x873c58c542223e4f};
constexpr ZELUUID typeProviderId{0x483bee7ad9913217, 0x9d654bdc4d7dfae8};
constexpr ZELUUID serviceInfoId{0xae89535be7c13f9e, 0x8bc4dba870482a04};

/// Null if the binding refuses.
void* answerOf(const ZELIService& binding, const ZELUUID& id) {
    // Starts as null, so a refusal that leaves it untouched still reads as null.
    void* answer = nullptr;
    const std::int32_t status = binding->getInterface(id, &answer);
    // Status and pointer must agree: 0 comes with a pointer, 1 with null. A binding that reports
    // success but gives nothing fails here.
    EXPECT_EQ(status, answer != nullptr ? 0 : 1);
    return answer;
}

using InterfaceIdTest = ClientTest;

TEST_F(InterfaceIdTest, ObjectAnswersItsChainWithOnePointerAndNothingElse) {
    for (const TypeFacts& type : allTypes) {
        // Names the type in a failure message, since the line number is the same for each round of
        // the loop.
        SCOPED_TRACE(type.className);
        const ObjectHandle object = create(type.typeName);
        // The answers must equal the object's own address, so the interfaces of the chain share
        // one pointer.
        for (const ZELUUID& id : {repairId, dependenciesId, objectId, dynamicObjectId})
            EXPECT_EQ(answerOf(object, id), object.get());
        // Types created as a table must refuse this id. The std::string makes this a comparison of
        // text rather than of pointers.
        EXPECT_EQ(answerOf(object, extendedCoreId), type.creation != std::string(asTable) ? object.get() : nullptr);
        // A negative load type marks a type that must refuse the load interface.
        EXPECT_EQ(answerOf(object, loadId), type.loadType >= 0 ? object.get() : nullptr);
        // Tries each type's object with the ids of the whole list, and just its own may be
        // answered. The test for "its own" compares addresses, so both loops must bind references
        // into `allTypes`; with copies it would never match.
        for (const TypeFacts& other : allTypes)
            EXPECT_EQ(answerOf(object, other.objectId), &other == &type ? object.get() : nullptr);
        EXPECT_FALSE(answerOf(object, managerId));
        // Differs from a known id by one in the second half, 0xa17624d6083d3df9 instead of
        // ...3df8. An implementation that compared the first half alone would answer it.
        EXPECT_FALSE(answerOf(object, {objectId.first, objectId.second + 1}));
    }
}

// Mirrors the object test: a manager answers the manager ids with one pointer, refuses those of
// other types' managers, and refuses the object id just as objects refuse the manager id.
TEST_F(InterfaceIdTest, ManagerAnswersItsChainWithOnePointerAndNothingElse) {
    for (const TypeFacts& type : allTypes) {
        SCOPED_TRACE(type.className);
        const ManagerHandle manager = host.getObjectFactory()->getManager(type.typeName);
        for (const ZELUUID& id : {extensionManagerId, managerId})
            EXPECT_EQ(answerOf(manager, id), manager.get());
        for (const TypeFacts& other : allTypes)
            EXPECT_EQ(answerOf(manager, other.managerId), &other == &type ? manager.get() : nullptr);
        EXPECT_FALSE(answerOf(manager, objectId));
    }
}

TEST_F(InterfaceIdTest, ServiceAnswersItsFourInterfaces) {
    const ZELIService service = host.getService("ZEL.VOM.Pellmark");
    // Asks for an answer but not for equal pointers, so the service's interfaces may lie at
    // different addresses.
    for (const ZELUUID& id : {serviceId, cleanupId, typeProviderId, serviceInfoId})
        EXPECT_TRUE(answerOf(service, id));
    EXPECT_FALSE(answerOf(service, managerId));
}

TEST_F(InterfaceIdTest, InterfacesOfTheHostHaveTheirPublishedIds) {
    using namespace PersistenceFW::CAEData;
    using Util::Units::ZELIUnitsInterface;
    // The list type is spelled out because the compiler cannot deduce one from nested braces.
    for (const auto& [actual, expected] : std::initializer_list<std::pair<ZELInterfaceId, ZELInterfaceId>>{
             {IContainerInterface::interfaceId,
              {"ZEL.PersistenceFW.CAEData.IContainer", {0x34ad06b63d273ba1, 0x91734d3248f970c0}}},
             {ICoordSystemInterface::interfaceId,
              {"ZEL.PersistenceFW.CAEData.ICoordSystem", {0x3b2c807e1ece3b81, 0x8a8c9bb3129f4078}}},
             {IDynamicPersistentObjectInterface::interfaceId,
              {"ZEL.PersistenceFW.CAEData.IDynamicPersistentObject", {0xf9d22aefe426393a, 0xa04fca312cf027fc}}},
             {IGenericContainerInterface::interfaceId,
              {"ZEL.PersistenceFW.CAEData.IGenericContainer", {0x34ffceac0f353295, 0xb0dd02e19d680dd4}}},
             {IPersistentObjectInterface::interfaceId,
              {"ZEL.PersistenceFW.CAEData.IPersistentObject", {0x2d675fc4c1bf39b5, 0xbacecd4e50221f47}}},
             {ZELIUnitsInterface::interfaceId, {"ZEL.Util.Units.ZELIUnits", {0x7470be0456c93b1a, 0x9b26f9e56537d1de}}},
             {IVOMCoordSystemInterface::interfaceId,
              {"ZEL.VOM.IVOMCoordSystem", {0x6cf0555f86a53adb, 0x9c68ce25aed68b32}}},
             {IVOMCoreAccessorInterface::interfaceId,
              {"ZEL.VOM.IVOMCoreAccessor", {0x8617b37f15cc3418, 0x97506efd34750d01}}},
             {IVOMDiscreteRegionInterface::interfaceId,
              {"ZEL.VOM.IVOMDiscreteRegion", {0x3a7d08458aef39b7, 0x9376e72763ecb988}}},
             {IVOMDynamicObjectInterface::interfaceId,
              {"ZEL.VOM.IVOMDynamicObject", {0xca55a4b1e7843dab, 0xae131a476d55067c}}},
             {IVOMLoadInterface::interfaceId, {"ZEL.VOM.IVOMLoad", {0x804616af668b3117, 0xbadb4385cd004c49}}},
             {IVOMModelInterface::interfaceId, {"ZEL.VOM.IVOMModel", {0xbbb920bcdc3c3824, 0xa70ef9c8fbcfd7b1}}},
             {IVOMObjectInterface::interfaceId, {"ZEL.VOM.IVOMObject", {0x0ed91838164f3111, 0xa17624d6083d3df8}}},
             {IVOMObjectFactoryInterface::interfaceId,
              {"ZEL.VOM.IVOMObjectFactory", {0xa2d1d8b2bb883e00, 0x82b31b4223aee3c5}}},
             {IVOMObjectManagerInterface::interfaceId,
              {"ZEL.VOM.IVOMObjectManager", {0x434095a8f58b3185, 0xb5f08a238c767bf5}}},
             {IVOMProxyCacheInterface::interfaceId,
              {"ZEL.VOM.IVOMProxyCache", {0x597950a8ca4c33ab, 0x9c846e428337fa72}}},
             {IVOMRealRealTableInterface::interfaceId,
              {"ZEL.VOM.IVOMRealRealTable", {0xed8063d0b6c63729, 0x9f050534a316e0f5}}},
         }) {
        // Name and number are checked separately, so a failure shows which of the two is wrong.
        // The text is compared by content, not by address.
        EXPECT_STREQ(actual.text, expected.text);
        // Adds the interface name to the message, as two differing numbers would not tell which
        // entry failed.
        EXPECT_EQ(actual.uuid, expected.uuid) << expected.text;
    }
}

} // namespace
} // namespace ZEL::Tests
