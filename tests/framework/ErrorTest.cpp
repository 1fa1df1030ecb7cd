/*
 * Checks the error helpers and the exception classes behind them. The helpers turn text pieces or
 * a failed result into a thrown exception. The classes can also be created from a repository id,
 * and expectRoundTrip() takes each listed class through creation, copying, cloning and two throws.
 * Creation by id depends on registrations, whose lifetime the last test follows.
 */
#include "framework/errors/Errors.h"
#include "support/Raises.h"

namespace ZEL::Tests {
namespace {

using namespace VOM;
using namespace Util::SystemUtils;

TEST(ErrorTest, UserErrorPutsOneBlankBeforeEachLaterPiece) {
    // Empty later pieces are skipped together with their blank, so five pieces yield two blanks.
    EXPECT_THAT([] { throwUserError(u"A", u"", u"B", u"", u"ü"); }, raises("A B ü"));
    // An empty first piece still counts as the first, hence the leading blank.
    EXPECT_THAT([] { throwUserError(u"", u"B"); }, raises(" B"));
    // Pieces are not trimmed: "to " ends in a blank and gets another one before "name".
    EXPECT_THAT([] { throwUserError(u"to ", u"name", u"\nmore"); }, raises("to  name \nmore"));
    EXPECT_THAT([] { throwUserError(u""); }, raises(""));
}

TEST(ErrorTest, ResultErrorCarriesTheCodeAndTheText) {
    const auto raise = [] { throwResultError(ZELResult_22_3::failure(5, "no room")); };
    EXPECT_THAT(raise, raises<VOMException>("Error 5: no room"));
    EXPECT_THAT(raise, testing::Throws<VOMException>(testing::Property(&VOMException::getErrorCode, 5)));
}

/// Recreates an exception by its id, fills it, and follows it through clone, throw and a second throw.
template <class Exception, class Get, class Set, class Value>
void expectRoundTrip(const std::string& repositoryId, Get get, Set set, const Value& value) {
    SCOPED_TRACE(repositoryId);
    // create() returns a base pointer that the caller owns. The cast also proves that the id led
    // to the right class.
    auto* created = dynamic_cast<Exception*>(ZELException_22::create(repositoryId));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getTypeCode()->repositoryId, repositoryId);
    // A new exception must start with the default value of its field, which is 0 or an empty
    // string here.
    EXPECT_TRUE((created->*get)() == Value());

    Exception original(false);
    original.setText("text");
    (original.*set)(value);
    created->copyData(original);
    const auto expectFilled = [&](const Exception& exception) {
        EXPECT_EQ(exception.getText(), "text");
        EXPECT_TRUE((exception.*get)() == value);
        EXPECT_TRUE(exception.isOnHeap());
    };
    // The reference cast throws if clone() returned another class, and the unique_ptr deletes the
    // clone after the check.
    expectFilled(dynamic_cast<Exception&>(*std::unique_ptr<ZELException_22>(created->clone())));

    try {
        // From here on created must not be used.
        created->throwit("ZELException"); // Deletes it; the leak sanitizer would tell otherwise.
    } catch (Exception& caught) {
        EXPECT_TRUE(caught.isThrown());
        EXPECT_THAT([&] { caught.throwit("ZELException"); }, raises<Exception>("text"));
        // The second throw must leave the caught exception intact, unlike the first one, which
        // used up its object.
        expectFilled(caught);
    }
}

TEST(ErrorTest, EachClassIsRecreatedByIdAndSurvivesBeingThrownTwice) {
    expectRoundTrip<VOMException>("ZEL.VOM.VOMException", &VOMException::getErrorCode, &VOMException::setErrorCode, 7);
    expectRoundTrip<DependencyManagerException>("ZEL.VOM.DependencyManagerException",
                                                &DependencyManagerException::getErrorCode,
                                                &DependencyManagerException::setErrorCode, 7);
    // The value is spelled out as a UnicodeString because Value is deduced from it and must be
    // comparable with what the getter returns.
    expectRoundTrip<FileNoAccessException>("ZEL.Util.SystemUtils.FileNoAccessException",
                                           &FileNoAccessException::getPath, &FileNoAccessException::setPath,
                                           UnicodeString(u"a/b"));
    expectRoundTrip<IncompatiblePathsException>("ZEL.Util.SystemUtils.IncompatiblePathsException",
                                                &IncompatiblePathsException::getPath,
                                                &IncompatiblePathsException::setPath, UnicodeString(u"a/b"));
}

TEST(ErrorTest, CreatorStaysUntilItsLastRegistrationEnds) {
    // Unknown ids yield null. The unique_ptr deletes whatever was created, so the check can be
    // repeated.
    const auto exists = [] { return std::unique_ptr<ZELException_22>(ZELException_22::create("Tests.Id")) != nullptr; };
    {
        const CreatorRegistration first("Tests.Id", &createVOMException);
        { const CreatorRegistration second("Tests.Id", &createVOMException); }
        // The inner registration has ended, but the outer one for the same id still keeps the
        // creator.
        EXPECT_TRUE(exists());
    }
    EXPECT_FALSE(exists());
}

} // namespace
} // namespace ZEL::Tests
