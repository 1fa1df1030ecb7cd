/*
 * Tests the bindings that the Pellmark service puts around host objects. The fixture makes one
 * gravity object and takes its manager and the service, so the three kinds of binding can be held
 * to the same rules. The tests cover identity across interfaces, service information, the life of
 * a separately created binding, and the passing of unknown interface ids to registered extension
 * factories.
 */
#include "framework/services/ZELIServiceInfo.h"
#include "framework/services/ZELITypeProvider.h"
#include "interfaces/ZELIPellmarkServiceAccess.h"
#include "support/Client.h"
#include "support/Counted.h"

namespace ZEL::Tests {
namespace {

using namespace Framework;
using AccessHandle = ZELSmartPointer<ZELIServiceAccess>;
using InfoHandle = ZELSmartPointer<ZELIServiceInfoInterface>;

class BindingTest : public ClientTest {
protected:
    const ObjectHandle gravity = create(TypeNames::gravity);
    // Members are initialised in order of declaration, so `gravity` must stay above this line.
    const ManagerHandle manager = gravity->getManager();
    const ZELIService service = host.getService("ZEL.VOM.Pellmark");
};

TEST_F(BindingTest, AllInterfacesOfABindingShareNameIdAndCount) {
    for (const auto& [binding, name] : {std::pair<ZELIService, std::string>{gravity, "ZEL.VOM.Pellmark:Gravity"},
                                        {manager, "ZEL.VOM.Pellmark:GravityManager"},
                                        {service, "ZEL.VOM.Pellmark:Pellmark"}}) {
        const AccessHandle access = binding;
        std::int32_t count = 0;
        // Finds the current count by probing upwards: with five references, 0 to 4 compare as
        // greater and 5 ends the loop. It starts after `access` is made, so that handle is
        // included.
        while (access->compareReferenceCount(count) > 0)
            ++count;
        // Leaves three more references, one per face; the temporaries used to build the list are
        // gone when the statement ends.
        const std::vector<ZELIService> faces{InfoHandle(binding),
                                             ZELSmartPointer<Scripting::ZELITypeProviderInterface>(binding),
                                             ZELSmartPointer<ZELIWeakReferenceSupportInterface>(binding)};
        EXPECT_EQ(access->compareReferenceCount(count + 3), 0);
        for (const ZELIService& face : faces) {
            EXPECT_EQ(face->getImplName(), name);
            EXPECT_EQ(face->getInstanceID(), binding->getInstanceID());
            // Going back from each face must lead to the same access pointer.
            EXPECT_EQ(AccessHandle(face).get(), access.get());
        }

        void* implementation = nullptr;
        EXPECT_EQ(binding->getInterface({0x1ddf3037966e36f3, 0xa7ffd8e54160cbd8}, &implementation), 0);
        EXPECT_EQ(implementation, access->getImplementation());
        // The count is still three up, so the raw query for the implementation added no reference
        // and needs no release.
        EXPECT_EQ(access->compareReferenceCount(count + 3), 0);
        EXPECT_EQ(access->getFactoryAccess(), AccessHandle(service)->getFactoryAccess());
    }
}

TEST_F(BindingTest, ServiceInformationIsTheSameInEveryKindOfBinding) {
    using Info = ZELIServiceInfoInterface;
    for (const InfoHandle& info : {InfoHandle(gravity), InfoHandle(manager), InfoHandle(service)}) {
        // Each answer starts as "stale", so a getter that reports success without writing shows up
        // in the comparison. An unknown build key must succeed with an empty text.
        Lines answers;
        for (const auto getter : {&Info::getMajorVersion, &Info::getMinorVersion, &Info::getBuildNumber,
                                  &Info::getKernelMajorVersion, &Info::getKernelMinorVersion, &Info::getBuildDate,
                                  &Info::getBuildTime, &Info::getPlatform, &Info::getComponentName})
            EXPECT_TRUE(((*info).*getter)(answers.emplace_back("stale")).isOk());
        EXPECT_TRUE(info->getBuildInfo("unknown", answers.emplace_back("stale")).isOk());
        EXPECT_THAT(answers,
                    ElementsAre("9", "0", "0", "22", "3", "11/08/2018", "11:26:03", "win32", "ZEL.VOM.Pellmark", ""));
    }
}

TEST_F(BindingTest, CreatorGivesANewBindingThatGoesWithItsOnlyHandle) {
    // A dynamic_cast is needed because handles do not convert to this interface;
    // HandleWithoutId.cpp has the build check that.
    auto& access = dynamic_cast<ZELIPellmarkServiceAccess&>(*manager);
    ZELIService second = access.getGravity(manager, gravity->getDynObject(), ConstructOption::Wrap);
    // The instance ids differ but the GUIDs agree: two bindings around one persistent object.
    EXPECT_NE(second->getInstanceID(), gravity->getInstanceID());
    EXPECT_TRUE(gravity->compareGUID(second));

    // The temporary support handle is released at the end of this statement, which leaves `second`
    // as the only strong handle.
    const auto weak = ZELSmartPointer<ZELIWeakReferenceSupportInterface>(second)->getWeakReference();
    EXPECT_TRUE(weak->lock());
    second.reset();
    EXPECT_FALSE(weak->lock());

    // Creation succeeds even without a manager or an object; the failure comes when the persistent
    // object is needed.
    const LoadHandle hollow = access.getGravity({}, {}, ConstructOption{9});
    EXPECT_THAT([&] { hollow->getDescription(); }, raises("The object has no persistent object"));
}

// Records each request and answers the context "refuse" with null, so a test can see both how
// often and with what it was asked.
class ExtensionFactory final : public ZELServiceObject<IVOMExtensionFactoryInterface> {
public:
    std::string getImplName() override { return "Tests:ExtensionFactory"; }

    ZELIService createExtension(const ZELIService& object, const std::string& context) override {
        requests.push_back(object->getImplName() + ' ' + context);
        return ZELIService(context == "refuse" ? nullptr : new Counted);
    }

    Lines requests;
};

TEST_F(BindingTest, UnknownIdGoesOnToTheExtensions) {
    // The raw pointer is kept to read `requests`; the handle below owns the factory.
    auto* factory = new ExtensionFactory;
    const ExtensionFactoryHandle handle(factory);
    const ZELUUIDSequence ids{IProbe::interfaceId.uuid};
    auto& access = dynamic_cast<ZELIPellmarkServiceAccess&>(*gravity);
    EXPECT_FALSE(tryNarrow<IProbe>(gravity));

    manager->registerExtensionFactory(handle, u"Probes", ids);
    access.setAggregationContext("refuse");
    // A registered factory that returns null leads to an exception, unlike an id without a
    // factory, which gives an empty handle.
    EXPECT_THAT([&] { tryNarrow<IProbe>(gravity); }, raises<ZELSystemException_22>(HasSubstr("made no extension")));
    access.setAggregationContext("context");
    // Two casts give one pointer and, as the next line shows, one request: the extension is kept.
    // The refusal before was not, since the factory was asked again.
    EXPECT_EQ(ProbeHandle(gravity).get(), ProbeHandle(gravity).get());
    EXPECT_THAT(factory->requests, ElementsAre("ZEL.VOM.Pellmark:Gravity refuse", "ZEL.VOM.Pellmark:Gravity context"));
    // The registration covers the manager's objects, not the manager.
    EXPECT_FALSE(tryNarrow<IProbe>(manager));

    manager->removeExtensionFactory(ids);
    // Takes a new object because `gravity` already has its extension.
    EXPECT_FALSE(tryNarrow<IProbe>(create(TypeNames::gravity)));
}

} // namespace
} // namespace ZEL::Tests
