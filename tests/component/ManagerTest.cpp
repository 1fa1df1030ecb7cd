/*
 * Checks how managers create, open and wrap model objects, first for all types in allTypes and
 * then for single types with special rules. The objects come from the host's own store, and the
 * journal and monitor of the host show or change the calls a manager makes on it. A binding is
 * entered by addProxy and then returned again for the same persistent object, so counting addProxy
 * tells new bindings from reused ones. The failure tests compare the text of the error, which
 * names the type and the operation.
 */
#include "framework/objectmodel/VOMObject.h"
#include "support/Client.h"
#include "support/Counted.h"
#include "support/Types.h"

namespace ZEL::Tests {
namespace {

// The static_cast is unchecked, so the binding must be implemented by a VOMObject. In the tests
// below, option 0 marks a created object, 1 a wrapped one and 2 an opened one.
ConstructOption optionOf(const ZELSmartPointer<Framework::ZELIServiceAccess>& binding) {
    return static_cast<VOMObject*>(binding->getImplementation())->getConstructOption();
}

class ManagerTest : public ClientTest {
protected:
    ManagerHandle managerOf(const UnicodeString& typeName) { return host.getObjectFactory()->getManager(typeName); }

    // Stores an object straight in the host under the model, without going through a manager. It
    // therefore has no binding yet, and the next open or wrap has to make one.
    DynamicPersistentHandle unbound(const UnicodeString& className, const UnicodeString& name = {},
                                    bool extendsCore = true) {
        return host.storeObject({.className = className, .name = name, .parent = model, .extendsCore = extendsCore});
    }
};

TEST_F(ManagerTest, NamesItsTypeAndCreatesWithItsConstants) {
    for (const TypeFacts& type : allTypes) {
        SCOPED_TRACE(type.className);
        const ManagerHandle manager = managerOf(type.typeName);
        const std::string implName = std::string("ZEL.VOM.Pellmark:") + type.className;
        EXPECT_EQ(manager->getTypeName(), type.typeName);
        EXPECT_EQ(manager->getObjectInterfaceName(), type.interfaceText);
        EXPECT_EQ(manager->getManagerInterfaceName(), UnicodeString(type.interfaceText) + u"Manager");
        EXPECT_EQ(manager->getImplName(), implName + "Manager");

        ObjectHandle object;
        // ElementsAre demands exactly these two calls in this order: the child is created with the
        // type's own constants, and the new binding is entered once.
        EXPECT_THAT(journal({"createChild", "addProxy"}, [&] { object = manager->createObject(u"New", model); }),
                    ElementsAre(std::string("createChild ") + type.typeName + ' ' + type.creation, "addProxy"));
        EXPECT_EQ(object->getImplName(), implName);
        EXPECT_EQ(object->getManager().get(), manager.get());
        EXPECT_EQ(optionOf(object), ConstructOption{0});
    }
}

TEST_F(ManagerTest, OpenAndWrapBindOnceAndThenReturnThatBinding) {
    for (const TypeFacts& type : allTypes) {
        SCOPED_TRACE(type.className);
        const ManagerHandle manager = managerOf(type.typeName);
        // Types created as a table are stored without a core, so the wrap by core further down has
        // to use the persistent object for them.
        const bool extendsCore = type.creation != std::string(asTable);
        const PersistentHandle first = unbound(type.typeName, u"First", extendsCore);
        const PersistentHandle second = unbound(type.typeName, u"Second", extendsCore);

        // Opening First and wrapping Second make one binding each. The three calls that follow
        // reach the same objects by core, by binding and by name, and must add nothing, so the
        // journal ends with two lines.
        const Lines cached = journal({"addProxy"}, [&] {
            const ObjectHandle opened = manager->openObject(u"First", model);
            const ObjectHandle wrapped = manager->wrapObject(second);
            EXPECT_EQ(optionOf(opened), ConstructOption{2});
            EXPECT_EQ(optionOf(wrapped), ConstructOption{1});
            EXPECT_THAT(manager->wrapObject(extendsCore ? opened->getCoreObject() : first), isObject(opened));
            EXPECT_THAT(manager->wrapObject(opened), isObject(opened));
            // The parent may also be given as the model's core object; the name is still found
            // under it.
            EXPECT_THAT(manager->openObject(u"Second", model->getCoreObject()), isObject(wrapped));
        });
        EXPECT_EQ(cached.size(), 2U);
    }
}

TEST_F(ManagerTest, TypedOperationsReachTheSameObjects) {
    const ZELSmartPointer<IVOMGravityLoadManagerInterface> manager = managerOf(TypeNames::gravity);
    const auto gravity = manager->create(u"Weight", model);
    EXPECT_THAT(manager->open(u"Weight", model), isObject(gravity));
    EXPECT_THAT(manager->wrap(gravity->getDynObject()), isObject(gravity));
}

TEST_F(ManagerTest, RefusesWhatIsNotThereOrNotItsOwn) {
    const ManagerHandle manager = managerOf(TypeNames::gravity);
    // One object of another type serves three refusals: its name is not found as a Gravity, it is
    // not allowed as a parent, and its binding cannot be wrapped.
    const ObjectHandle set = create(TypeNames::loadDefinitionSet, u"Set");
    EXPECT_THAT([&] { manager->openObject(u"Set", model); },
                raises<ZELSystemException_22>(HasSubstr("has no Load::Gravity named \"Set\"")));
    EXPECT_THAT([&] { manager->createObject({}, set); },
                raises<ZELSystemException_22>(HasSubstr("only in: Simulation.Model")));
    EXPECT_THAT([&] { manager->createObject({}, {}); }, raises("Load::Gravity::create - No parent was given"));
    EXPECT_THAT([&] { manager->wrapObject(set); }, raisesNarrowingError());
    // Here the persistent object itself is given, so the manager gets as far as comparing class
    // names and can say which type it found.
    EXPECT_THAT([&] { manager->wrapObject(unbound(TypeNames::dummyLoad)); },
                raises("Load::Gravity::wrap - The object is a Load::DummyLoad"));
    EXPECT_THAT([&] { manager->wrapObject(ZELIService(new Counted)); }, raises(HasSubstr("not an object of a model")));
}

TEST_F(ManagerTest, NoPersistentObjectIsAUserErrorAndNothingIsCached) {
    // Skipping the operations whose names end in "Child" leaves the manager without a persistent
    // object. An addProxy call would fail the expectation in the monitor, since nothing may be
    // cached after such a failure.
    host.setMonitor([](const Host::HostOperation& operation) {
        EXPECT_NE(operation.name, "addProxy");
        return operation.name.ends_with("Child") ? Verdict::Skip : Verdict::Proceed;
    });
    for (const TypeFacts& type : allTypes) {
        const ManagerHandle manager = managerOf(type.typeName);
        // Builds the expected start of the message; for Load::Gravity and "create" it is
        // "Load::Gravity::create - ".
        const auto complaint = [&](const char* operation) {
            return raises(testing::StartsWith(std::string(type.typeName) + "::" + operation + " - "));
        };
        EXPECT_THAT([&] { manager->createObject(u"A", model); }, complaint("create"));
        EXPECT_THAT([&] { manager->openObject(u"A", model); }, complaint("open"));
        EXPECT_THAT([&] { manager->wrapObject({}); }, complaint("wrap"));
    }
}

TEST_F(ManagerTest, TwoManagersAlsoWrapTheirLegacyClassAndTestItsNameExactly) {
    for (const std::string legacy : {"Load::DynamicLoadFrequencyDependence", "Load::LoadDefinitionSet"}) {
        // Clears the monitor at the start of a round, because the round before ended with a rule
        // that makes getClassName fail.
        host.setMonitor({});
        const ManagerHandle manager = managerOf(fromUtf8(legacy + "2"));
        // The manager is found by the name that ends in 2, yet the wrapped object keeps the legacy
        // name without it.
        EXPECT_EQ(manager->wrapObject(unbound(fromUtf8(legacy)))->getTypeName(), fromUtf8(legacy));

        const UnicodeString lowerCase = fromUtf8(legacy).toLower();
        EXPECT_THAT([&] { manager->wrapObject(unbound(lowerCase)); },
                    raises(legacy + "2::wrap - DPO has invalid class name " + toUtf8(lowerCase)));
        rule(Verdict::Fail, "getClassName");
        EXPECT_THAT([&] { manager->wrapObject(unbound(fromUtf8(legacy))); },
                    raises(legacy + "2::wrap - Unable to get class name "));
    }
}

TEST_F(ManagerTest, SetManagerSaysWhyACoreLeadsNowhere) {
    const ObjectHandle set = create(TypeNames::loadDefinitionSet);
    // Starting from the core forces the manager to ask for the persistent object that extends it.
    // A failed query and a query without an answer are told apart by their messages.
    const auto wrapCore = [&] { set->getManager()->wrapObject(set->getCoreObject()); };
    rule(Verdict::Fail, "getDerivedDPO");
    EXPECT_THAT(wrapCore, raises("Load::LoadDefinitionSet2::wrap - Unable to get derived DPO "));
    rule(Verdict::Skip, "getDerivedDPO");
    EXPECT_THAT(wrapCore, raises("Load::LoadDefinitionSet2::wrap - Could not locate the DynamicPersistentObject that "
                                 "extends the input object."));
}

} // namespace
} // namespace ZEL::Tests
