/*
 * Checks the published factory, first against a fake framework and then inside a real host. Spy
 * takes the place of the framework: it keeps the factory and description it is given, hands out
 * one preset service and notes the lookups. FactoryTest starts the component with the Spy as
 * publisher and has to orphan and release the factory at the end. ServiceTest uses the service
 * that a loaded host returns, and checks its managers, fallback, debug level, cleanup and added
 * providers.
 */
#include "framework/services/ZELFactory.h"
#include "framework/services/ZELIObjectCleanup.h"
#include "support/Client.h"
#include "support/Counted.h"

namespace ZEL::Tests {
namespace {

using namespace Framework;

/// A framework with one service, whatever name is asked for. It notes what it is told.
class Spy final : public ZELServiceObject<ZELIServicePublisherInterface, ZELIServiceProviderInterface> {
public:
    std::string getImplName() override { return "Tests:Spy"; }

    void publishService(const ZELServiceDescription& given,
                        const ZELSmartPointer<ZELIServiceFactoryInterface>& publishing) override {
        description = given;
        factory = publishing;
    }

    // The Spy is its own provider, so lookups made through this handle end up in its getService.
    ZELSmartPointer<ZELIServiceProviderInterface> getServiceProvider() override {
        return ZELSmartPointer<ZELIServiceProviderInterface>(this);
    }

    // Notes the lookup as name|qualifier and returns the preset service, which is empty until a
    // test sets it. The result argument is left untouched, so an empty answer is not reported as
    // an error here.
    ZELIService getService(const std::string& name, const std::string& qualifier, ZELResult_22_3& /*result*/) override {
        lookups.push_back(name + '|' + qualifier);
        return service;
    }

    ZELServiceDescription description;
    ZELSmartPointer<ZELIServiceFactoryInterface> factory;
    ZELIService service;
    Lines lookups;
};

class FactoryTest : public testing::Test {
protected:
    // The Component is a temporary and ends with this statement. What remains for the tests is the
    // factory that publishService stored in the Spy.
    FactoryTest() { Host::Component(libraryPath).start(publisher); }

    // The body runs before the members are destroyed, so the Spy still exists while its factory is
    // orphaned and then released.
    ~FactoryTest() override {
        spy.factory->orphanFactory();
        spy.factory.reset();
    }

    Host::Application host;
    // The reference owns nothing; the publisher handle below keeps the Spy alive. It must be
    // declared after spy, because it is initialised from it.
    Spy& spy = *new Spy;
    const ZELSmartPointer<ZELIServicePublisherInterface> publisher{&spy};
};

TEST_F(FactoryTest, PublishesItselfWithItsNameAndVersion) {
    EXPECT_EQ(spy.description.name, "ZEL.VOM.Pellmark");
    EXPECT_EQ(spy.description.majorVersion + '.' + spy.description.minorVersion, "9.0");
    // Together with the next check this fixes the whole form: 146 lowercase hexadecimal digits and
    // one semicolon, 147 characters in all.
    EXPECT_EQ(spy.description.signature.find_first_not_of("0123456789abcdef"), 146U);
    EXPECT_EQ(spy.description.signature.substr(146), ";");

    auto& factory = dynamic_cast<ZELFactory_22_3&>(*spy.factory);
    EXPECT_EQ(factory.getImplName(), "ZEL.VOM.Pellmark:PellmarkFactory");
    EXPECT_EQ(factory.getProperty("MajorVersion"), "9");
    EXPECT_EQ(factory.getProperty("MinorVersion"), "0");
    EXPECT_EQ(factory.getProperty("majorVersion"), "");
    EXPECT_EQ(factory.getProperty("Name"), "");
}

TEST_F(FactoryTest, ServiceNeedsAnObjectCore) {
    const auto start = [&] { spy.factory->getServiceInstance(); };
    EXPECT_THAT(start, raises("Pellmark needs the object core service ZEL.VOM.VOMCore"));
    // Now the lookup succeeds but yields an object of the wrong kind, so the error comes from
    // narrowing it. Neither failed start may leave the factory in use, which the last check
    // confirms.
    spy.service = ZELIService(new Counted);
    EXPECT_THAT(start, raisesNarrowingError());
    EXPECT_TRUE(spy.factory->checkServiceUnpublish());
}

TEST_F(FactoryTest, ServiceIsSharedWhileItLivesAndAsksWithItsServiceTable) {
    spy.service = host.getObjectFactory();
    ZELSmartPointer<ZELIServiceAccess> service = spy.factory->getServiceInstance();
    EXPECT_EQ(spy.factory->getServiceInstance()->getInstanceID(), service->getInstanceID());
    EXPECT_FALSE(spy.factory->checkServiceUnpublish());

    ZELResult_22_3 result;
    // The three forms treat the qualifier differently. A lookup by name passes an empty one, an
    // empty qualifier is replaced by "#=" and the table name, and a given one, here a space, gets
    // ",serviceTable=" and the table name appended. The first noted lookup comes from starting the
    // service.
    service->getService("A", result);
    service->getService("B", "", result);
    service->getService("C", " ");
    EXPECT_THAT(spy.lookups, ElementsAre("ZEL.VOM.VOMCore|#=ZEL_VOM_Pellmark_9_0_ServiceTable", "A|",
                                         "B|#=ZEL_VOM_Pellmark_9_0_ServiceTable",
                                         "C| ,serviceTable=ZEL_VOM_Pellmark_9_0_ServiceTable"));
    // This was the last handle to the service, so the factory may now be unpublished.
    service.reset();
    EXPECT_TRUE(spy.factory->checkServiceUnpublish());
}

class ServiceTest : public ClientTest {
protected:
    const ZELSmartPointer<IVOMObjectServiceInterface> service = host.getService("ZEL.VOM.Pellmark");
};

TEST_F(ServiceTest, RegistersTheManagersInOrderAndTwoOfThemTwice) {
    // There are 20 names for 18 managers: two managers are listed under the name ending in 2 and
    // directly after it under the legacy name.
    EXPECT_THAT(service->getAdaptedTypes(),
                ElementsAre(u"Load::BucklingEnforcedDisplacement", u"Load::BucklingForceMoment",
                            u"Load::BucklingUniformDistributedLoad", u"Load::DummyLoad",
                            u"Load::DynamicConcentratedLoad", u"Load::DynamicForceMoment",
                            u"Load::DynamicLoadFrequencyDependence2", u"Load::DynamicLoadFrequencyDependence",
                            u"Load::DynamicLoadTimeHistory", u"Load::DynamicUniformDistributedLoad",
                            u"Load::EnforcedDisplacement", u"Load::EnforcedMotion", u"Load::ForceMoment",
                            u"Load::Gravity", u"Load::LoadDefinitionSet2", u"Load::LoadDefinitionSet",
                            u"Load::ScalarForce", u"Load::ScalarMoment", u"Load::UniformDistributedLoad",
                            u"Load::VariablePressure"));
    for (const UnicodeString legacy : {u"Load::DynamicLoadFrequencyDependence", u"Load::LoadDefinitionSet"})
        EXPECT_EQ(service->getManager(legacy).get(), service->getManager(legacy + u"2").get());
}

TEST_F(ServiceTest, FallsBackPassesOnItsDebugLevelAndCleansUp) {
    EXPECT_FALSE(service->getManager(u"Simulation.Model"));
    service->setFallbackFactory(host.getObjectFactory());
    EXPECT_TRUE(service->getManager(u"Simulation.Model"));

    service->setDebug(3);
    EXPECT_EQ(service->getDebug(), 3);
    EXPECT_EQ(create(TypeNames::gravity)->getDebug(), 3);

    // After cleanup the service no longer finds even its own Gravity manager, although a fallback
    // factory was set.
    EXPECT_TRUE(ZELSmartPointer<ZELIObjectCleanupInterface>(service)->cleanup().isOk());
    EXPECT_FALSE(service->getManager(TypeNames::gravity));
}

TEST_F(ServiceTest, AddedProviderIsAskedFirst) {
    auto* spy = new Spy;
    const ZELSmartPointer<ZELIServiceAccess> access = service;
    access->addNewProvider(spy->getServiceProvider());
    ZELResult_22_3 result;
    // The Spy has no service to give, so it notes the lookup and the answer comes from another
    // provider. The list is compared before "Unknown" is asked for.
    EXPECT_TRUE(access->getService("ZEL.VOM.VOMCore", result));
    EXPECT_THAT(spy->lookups, ElementsAre("ZEL.VOM.VOMCore|"));
    EXPECT_FALSE(access->getService("Unknown", result));
    EXPECT_FALSE(result.isOk());
}

} // namespace
} // namespace ZEL::Tests
