/*
 * Loads the built library from libraryPath, mostly through a Client with its own host, and checks
 * what it says about itself, what is refused and what remains once it has gone. Two process-wide
 * signals show whether it has gone: isMapped asks for the file itself, and registeredCreators
 * counts the exception ids that can still be created. A handle made by the library keeps it mapped
 * after the host has ended, so scopes and the order of release are part of what is tested.
 */
#include "support/Client.h"

#include <fstream>
#include <sstream>

namespace ZEL::Tests {
namespace {

using testing::AllOf;

bool isMapped() { return Host::SharedLibrary::isLoaded(libraryPath); }

// Tries to create one exception per id and counts the non-null results, which the unique_ptr frees
// at once. The tests expect 4 while the library is loaded and 0 after it has gone.
int registeredCreators() {
    int count = 0;
    for (const char* id :
         {"ZEL.VOM.VOMException", "ZEL.VOM.DependencyManagerException", "ZEL.Util.SystemUtils.FileNoAccessException",
          "ZEL.Util.SystemUtils.IncompatiblePathsException"})
        count += std::unique_ptr<ZELException_22>(ZELException_22::create(id)) ? 1 : 0;
    return count;
}

TEST(LibraryTest, FileHoldsTheMarkerWhole) {
    std::stringstream bytes;
    bytes << std::ifstream(libraryPath, std::ios::binary).rdbuf();
    EXPECT_NE(bytes.str().find("<ZELComponentInfo> DVN Name=ZEL.VOM.Pellmark, Version=9.0, Platform=win32, "
                               "KernelVersion=22.3, BuildDate=11/08/2018, BuildTime=11:26:03, BuildNumber=0, "
                               "<service name=Pellmark/> </ZELComponentInfo>"),
              std::string::npos);
}

TEST(LibraryTest, AnswersItsInformationByExactKeyBeforeItIsStarted) {
    const Host::Component component(libraryPath);
    // Keys match by exact case and length: "name" and "Name " give an empty text where "Name"
    // gives the component's name. The "?" key lists the other keys, but VersionNumbers is not in
    // that list although it has an answer.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"VersionNumbers", "9,0,22,3"},
             {"BuildDate", "11/08/2018"},
             {"BuildTime", "11:26:03"},
             {"KernelMajorVersion", "22"},
             {"KernelMinorVersion", "3"},
             {"Platform", "win32"},
             {"Name", "ZEL.VOM.Pellmark"},
             {"MajorVersion", "9"},
             {"MinorVersion", "0"},
             {"BuildNumber", "0"},
             {"?", "BuildDate,BuildTime,KernelMajorVersion,KernelMinorVersion,Platform,Name,MajorVersion,MinorVersion,"
                   "BuildNumber"},
             {"name", ""},
             {"Name ", ""},
             {"??", ""},
             {"", ""},
         })
        EXPECT_EQ(component.getInfo(key), value) << key;
}

TEST(LibraryTest, VersionTableComesBackEmpty) {
    const Host::Component component(libraryPath);
    const ZELSequence<std::string> shared{"old"};
    // Runs once with a copy of a filled sequence and once with an empty one. The check after the
    // loop shows that emptying the copy leaves its source unchanged.
    for (ZELSequence<std::string> table : {shared, ZELSequence<std::string>()}) {
        component.getServiceVersionTable(table);
        EXPECT_THAT(table, IsEmpty());
    }
    EXPECT_THAT(shared, ElementsAre("old"));
}

TEST(LibraryTest, WhatIsNoComponentIsRefusedWithPathAndReason) {
    Host::Application host;
    EXPECT_THAT([&] { host.loadComponent("missing/file"); },
                raises<ZELSystemException_22>(
                    AllOf(HasSubstr("Cannot load \"missing/file\": "), testing::Not(testing::EndsWith(": ")))));
    EXPECT_THAT(
        [&] { host.loadComponent(NOT_A_COMPONENT); },
        raises<ZELSystemException_22>(AllOf(HasSubstr(NOT_A_COMPONENT), HasSubstr("does not export ZEL_Comp_Init"))));
}

TEST(LibraryTest, SecondLoadIsRefusedAndLeavesTheFirstWorking) {
    Client client;
    EXPECT_THAT([&] { client.host.loadComponent(libraryPath); }, raises(HasSubstr("already published")));
    EXPECT_TRUE(client.host.getService("ZEL.VOM.Pellmark"));
    EXPECT_TRUE(client.create(TypeNames::gravity));
}

TEST(LibraryTest, ReallyUnloadsAndLoadsAgain) {
    // The second round shows that the first one left nothing behind that would stop a new load in
    // the same process.
    for (int round = 0; round < 2; ++round) {
        {
            Client client;
            const LoadHandle load = client.create(TypeNames::gravity);
            load->setCoordinateSystem(client.newCoordinateSystem(7));
            EXPECT_EQ(load->getCoordinateSystemId(), 7);
            EXPECT_TRUE(isMapped());
            EXPECT_EQ(registeredCreators(), 4);
        }
        EXPECT_FALSE(isMapped());
        EXPECT_EQ(registeredCreators(), 0);
    }
}

TEST(LibraryTest, LoadThatOutlivesItsHostRaisesAndUnloadsTheLibraryWhenItGoes) {
    // The temporary Client ends with this statement, so from here on the load has no host.
    LoadHandle load = Client().create(TypeNames::gravity);
    const auto complaint = raises<ZELException_22>(HasSubstr("has been shut down"));
    EXPECT_THAT([&] { load->setDescription(u"late"); }, complaint);
    EXPECT_THAT([&] { load->getParent(); }, complaint);
    EXPECT_THAT([&] { load->getManager()->getObjectFactory()->createTypedObject(TypeNames::gravity, {}, load); },
                complaint);
    IVOMObjectSequence newObjects;
    // objectUpgrade reports the shutdown in its returned result, where the calls above raise it.
    EXPECT_THAT(load->objectUpgrade("8.8.1", 0, {}, newObjects).toString(0, 1), HasSubstr("has been shut down"));

    EXPECT_TRUE(isMapped());
    load.reset();
    EXPECT_FALSE(isMapped());
}

TEST(LibraryTest, AssigningOverTheLastHandleThatTheLibraryMadeUnloadsIt) {
    ObjectHandle load = Client().create(TypeNames::gravity);
    // Assigning through the ZELIService reference makes the last release happen inside the
    // assignment instead of in a handle's destructor.
    const std::function clear = [](ZELIService& handle) { handle = ZELIService(); };
    clear(load);
    EXPECT_FALSE(isMapped());
}

TEST(LibraryTest, ExceptionOfTheComponentOutlivesTheHostThatItUnwinds) {
    const auto failInsideHost = [] {
        // The exception from getId leaves this scope while load and then client are destroyed, so
        // it must stay readable after both.
        Client client;
        const LoadHandle load = client.create(TypeNames::gravity);
        client.rule(Verdict::Fail, "getPersistentId");
        load->getId();
    };
    EXPECT_THAT(failInsideHost, raises<VOMException>(HasSubstr("getPersistentId")));

    { const Client next; }
    EXPECT_FALSE(isMapped());
}

} // namespace
} // namespace ZEL::Tests
