/*
 * Tests the platform services with real threads, sockets, scripts and files in a temporary folder.
 * Work started through the workers, the HTTP front, the URL opener and the device reports back
 * later: results wait until the test calls Pump, so checks before and after that call fix when
 * callbacks may run. The curl transport is tried against a server for one connection on the
 * loopback address. The configuration tests write or name a file, apply it and compare the error
 * message, down to line, column and quoted excerpt.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <thread>

#include "platform/config/Configuration.h"
#include "platform/data/Encoding.h"
#include "platform/device/Device.h"
#include "platform/device/UrlOpener.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/threads/Workers.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

namespace Platform {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so each starts with its own log capture and
// folder. m_folder is initialised from m_temporary and so has to stay declared after it.
class Services : public testing::Test {
protected:
    Testing::LogCapture m_log;
    Testing::TemporaryFolder m_temporary;
    const std::filesystem::path m_folder = m_temporary.Path();
};

TEST_F(Services, WorkersReportInOrderAndOnlyWhenPumped) {
    Workers workers;
    std::vector<int> reported;
    // The job throws, yet its report still runs: the failure goes to the error log, checked at the
    // end, and 1 is reported as for a job that succeeded.
    workers.Run([] { throw std::runtime_error("broken"); }, [&] { reported.push_back(1); });
    workers.Run([] {},
                [&] {
                    reported.push_back(2);
                    // Queued and waited for inside a report, job 3 is finished while the first
                    // Pump is still running. Its report has to wait for the second Pump all the
                    // same, so reports that keep starting new work cannot keep one call busy
                    // forever.
                    workers.Run([] {}, [&] { reported.push_back(3); });
                    workers.WaitUntilIdle();
                });
    workers.WaitUntilIdle();
    // Both jobs are done by now, but their reports have to wait for Pump.
    EXPECT_THAT(reported, ElementsAre());
    workers.Pump();
    EXPECT_THAT(reported, ElementsAre(1, 2));
    workers.Pump();
    EXPECT_THAT(reported, ElementsAre(1, 2, 3));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Services, HttpAnswersOnceInTheOrderOfFinishingAndOnlyForWebAddresses) {
    // Keeps the callbacks instead of sending anything, so the test can answer in an order of its
    // own and can answer one request twice.
    struct Held : HttpTransport {
        void Send(HttpRequest, HttpCallback finished) override { calls.push_back(finished); }
        std::vector<HttpCallback> calls;
    };
    const auto held = std::make_shared<Held>();
    Http http(held);
    std::vector<int> statuses;
    // The first two go to the transport. The other two, a file address and one without a scheme,
    // do not reach it and are answered with status 0.
    for (const char* url : {"https://a.example/", "http://b.example/", "file:///etc/passwd", "a.example"}) {
        http.Send({.url = url}, [&](const HttpResponse& response) { statuses.push_back(response.status); });
    }
    ASSERT_EQ(held->calls.size(), 2u);
    // The answers come in the reverse order of sending, and the first request gets two. What Pump
    // delivers is 0 and 0 for the refused addresses, then 202, then 201; the 500 is dropped
    // because that request already has its answer.
    held->calls[1]({.status = 202});
    held->calls[0]({.status = 201});
    held->calls[0]({.status = 500});
    // Even the addresses refused at once are not reported from within Send.
    EXPECT_THAT(statuses, ElementsAre());
    http.Pump();
    EXPECT_THAT(statuses, ElementsAre(0, 0, 202, 201));
}

TEST_F(Services, CurlReportsHowMuchOfTheAnswerHasArrived) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, for the
    // address given to the transport.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // Listening starts before the request is sent, so a connection made before the thread reaches
    // accept waits in the backlog instead of being refused.
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    // Shared with the request, so the server thread can watch the transfer while the transport is
    // still at work on it.
    const auto progress = std::make_shared<HttpProgress>();
    // A plain bool will do: the server thread alone uses it until join, and the main thread reads
    // it after that.
    bool halfwayReported = false;
    std::jthread server([&] {
        const int client = accept(listener, nullptr, nullptr);
        // Declares 8 bytes of body but sends 4 of them, so the progress has to show 4 received and
        // a fraction of 4 / 8 = 0.5.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n\r\nhalf";
        EXPECT_EQ(write(client, head.data(), head.size()), static_cast<ssize_t>(head.size()));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The second half is held back until the first has been seen, so the half-way state lasts
        // long enough to be observed. After 10 s the server goes on regardless, so that a
        // transport which reports no progress fails the test instead of hanging it.
        while (!halfwayReported && std::chrono::steady_clock::now() < deadline) {
            halfwayReported = progress->received == 4 && progress->Fraction() == 0.5f;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(write(client, "full", 4), 4);
        close(client);
    });
    CurlTransport transport;
    std::optional<HttpResponse> answer;
    const std::string url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    transport.Send({.url = url, .progress = progress}, [&](HttpResponse response) { answer = std::move(response); });
    // The join puts the thread's last write to halfwayReported before the check below.
    // WaitUntilIdle then waits for the transfer to finish, so that answer is set before it is
    // read.
    server.join();
    transport.WaitUntilIdle();
    close(listener);
    EXPECT_TRUE(halfwayReported);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "halffull");
    EXPECT_EQ(progress->expected, 8);
    EXPECT_EQ(progress->Fraction(), 1);
}

TEST_F(Services, UrlOpenerPassesOneUntouchedArgumentAndOnlySafeSchemes) {
    // Reading the pipe waits for the program to have written to it.
    const std::filesystem::path program = m_folder / "browser";
    // The script writes to its own path with .out added, which is this pipe. The pipe has to exist
    // first: otherwise the redirection would create an ordinary file, and ReadFile could look
    // before anything was in it.
    ASSERT_EQ(mkfifo((m_folder / "browser.out").c_str(), 0600), 0);
    // Prints the number of arguments and then the first one, so a URL split into several words
    // would show in the count.
    WriteFileAtomically(program, "#!/bin/sh\nprintf '%s %s' $# \"$1\" > \"$0.out\"\n");
    chmod(program.c_str(), 0700);
    UrlOpener opener(UrlOpener::ProgramLauncher(program));

    // Refused are an empty text, a file address, something a program would take for an option, a
    // script, an address with a line break in it, and a mailto with nothing after the colon.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "https://a\nb", "mailto:"}) {
        ASSERT_FALSE(opener.Open(url)) << url;
    }
    EXPECT_FALSE(opener.TakeOpened());
    // A shell would run $(id), end the command at the semicolon and split at the space. The output
    // shows 1 argument with its text unchanged, so no shell has read the URL on its way to the
    // program.
    ASSERT_TRUE(opener.Open("mailto:a@b.example?body=$(id); x"));
    EXPECT_EQ(ReadFile(m_folder / "browser.out"), "1 mailto:a@b.example?body=$(id); x");
    EXPECT_FALSE(UrlOpener(UrlOpener::ProgramLauncher(m_folder / "missing")).Open("https://a.example/"));
}

TEST_F(Services, AnOpenerThatFailsIsHeardOfInThePumpAndWarnsWithWhatItPrinted) {
    const std::filesystem::path program = m_folder / "browser";
    std::vector<std::string> failed;
    // Runs one failing script through an opener of its own and returns the warnings logged. Open
    // gives true because the program did start; its failure shows when it ends, and the handler
    // hears of it in Pump.
    const auto failToOpen = [&](const std::string& script) {
        WriteFileAtomically(program, "#!/bin/sh\n" + script);
        chmod(program.c_str(), 0700);
        UrlOpener opener(UrlOpener::ProgramLauncher(program));
        opener.SetFailureHandler([&](const std::string& url) { failed.push_back(url); });
        EXPECT_TRUE(opener.Open("https://a.example/"));
        // The program's output and its end are heard of on threads of their own.
        for (int wait = 0; wait < 500 && failed.empty(); ++wait) {
            // At most 500 rounds of 10 ms, so about 5 s; the loop ends as soon as a Pump has
            // delivered the failure.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            opener.Pump();
        }
        // Emptying the list lets the next call wait for its own failure, since the loop above
        // would not run at all with an entry left over.
        EXPECT_THAT(std::exchange(failed, {}), ElementsAre("https://a.example/"));
        return m_log.Take(Log::Level::Warning);
    };
    const std::string failure = program.native() + " could not open https://a.example/; it ended with status ";

    // The script writes one line to the error output and one, padded with spaces, to the standard
    // output. The warning has both after the status 3, trimmed and joined by a semicolon.
    EXPECT_THAT(failToOpen("echo 'no method available' >&2\necho \"  for $1 \"\nexit 3\n"),
                ElementsAre(failure + "3: no method available; for https://a.example/"));
    // The script prints 1 + 200 x 2 = 401 bytes, as é takes two in UTF-8. Kept are 1 + 149 x 2 =
    // 299; one more letter would end at byte 301. The leading a makes the letters end on odd
    // counts, so a plain cut at 300 would fall inside a letter.
    std::string cut = "a";
    for (int letter = 0; letter < 149; ++letter) cut += "\u00e9";
    EXPECT_THAT(failToOpen("printf a; for i in $(seq 200); do printf '\\303\\251'; done\nexit 1\n"),
                ElementsAre(failure + "1: " + cut + "..."))
        << "cut short between letters";
    // Called directly, without an opener around it, the launcher itself tells that the program
    // could not be started.
    EXPECT_FALSE(UrlOpener::ProgramLauncher(m_folder / "missing")("https://b.example/", [] {}));

    UrlOpener missing(UrlOpener::ProgramLauncher(m_folder / "missing"));
    missing.SetFailureHandler([&](const std::string& url) { failed.push_back(url); });
    // A start that fails is told twice: by the false returned here and by the handler in Pump. The
    // file address below is refused for its scheme, which gives false alone, so the list at the
    // end has one entry.
    EXPECT_FALSE(missing.Open("mailto:a@b.example"));
    EXPECT_FALSE(missing.Open("file:///etc/passwd"));
    missing.Pump();
    EXPECT_THAT(failed, ElementsAre("mailto:a@b.example"));
}

TEST_F(Services, DeviceIdsBelongToTheInstallAndTheAdvertisingIdComesLater) {
    // Takes a copy of the device, so that a const one can be passed too. The answer is still empty
    // right after the request and arrives during Pump.
    const auto advertisingId = [](Device device) {
        std::string answer;
        device.RequestAdvertisingId([&](const std::string& id, bool) { answer = id; });
        EXPECT_EQ(answer, "");
        device.Pump();
        return answer;
    };
    // The same folder gives the same id, even to a device made anew, and another folder, standing
    // for another install, gives another. The advertising id is held to the same rule below.
    const Device device(m_folder, {});
    EXPECT_EQ(Device(m_folder, {}).UniqueId(), device.UniqueId());
    EXPECT_NE(Device(m_folder / "other", {}).UniqueId(), device.UniqueId());
    EXPECT_EQ(advertisingId(Device(m_folder, {})), advertisingId(device));
    EXPECT_NE(advertisingId(Device(m_folder / "other", {})), advertisingId(device));
}

TEST_F(Services, LanguageAndRegionComeFromTheLocale) {
    // The columns are the locale, the language tag and the region. What follows the dot or the @
    // is dropped, so pt_BR.UTF-8 gives pt-BR and BR. zh_TW gains the script Hant, which zh alone
    // would leave open. C and an empty locale name no language and fall back to en with an empty
    // region.
    const std::array<const char*, 3> cases[] = {{"pt_BR.UTF-8", "pt-BR", "BR"},
                                                {"de_DE@euro", "de-DE", "DE"},
                                                {"zh_TW", "zh-Hant-TW", "TW"},
                                                {"C.UTF-8", "en", ""},
                                                {"", "en", ""}};
    for (const auto& [locale, language, region] : cases) {
        DeviceFacts facts;
        facts.SetLocale(locale);
        EXPECT_EQ(facts.languageTag, language);
        EXPECT_EQ(facts.region, region);
    }
}

TEST_F(Services, ConfigurationOverlaysAndNamesWhatIsWrong) {
    // Starts with a value that the first file does not mention, to show that applying a file
    // changes the members it names and leaves the others.
    Configuration configuration{.testBaseUrl = "kept"};
    // Writes the text over the same file and applies it to the same configuration. An exception
    // from ApplyFile passes through to the caller, which the fault cases below count on.
    const auto apply = [&](std::string_view text) {
        WriteFileAtomically(m_folder / "config.json", text);
        configuration.ApplyFile(m_folder / "config.json");
    };
    apply(R"({"liveBaseUrl": "https://a.example:743"})");
    // The address is stored with a slash added at its end, and its port is kept.
    EXPECT_EQ(configuration.liveBaseUrl, "https://a.example:743/");
    EXPECT_EQ(configuration.testBaseUrl, "kept");

    // In each message, FILE stands for the file's name, quoted, and FOLDER for its folder.
    const std::string longWord = "{\"liveBaseUrl\": " + std::string(20'000, 'x') + "}";
    // A bad byte in the middle of a text of 20,000. Its column is 12 for everything up to the
    // opening quote, 10,000 for the letters before it and 1 for itself: 10013. The excerpt shows
    // 24 letters on either side.
    const std::string longText =
        "{\"caFile\": \"" + std::string(10'000, 'a') + "\xff" + std::string(9'999, 'b') + "\"}";
    // The colon is missing, so the fault is the start of the second text, at column 11. Nothing in
    // that text comes before the fault, so the excerpt is its first 25 letters and a mark for the
    // cut.
    const std::string longTextAfterText = "{\"caFile\" \"" + std::string(20'000, 'a') + "\"}";
    // The bytes E2 80 8B are U+200B, which would not be seen in a message. It stands at column 16
    // + 100 + 1 = 117 and is shown as an escape, with 24 letters on each side.
    const std::string hiddenInLongWord =
        "{\"liveBaseUrl\": " + std::string(100, 'x') + "\xE2\x80\x8B" + std::string(100, 'x') + "}";
    const std::string longName = "{\"" + std::string(20'000, 'n') + "\": \"\"}";
    // The hidden character ends the name, so the excerpt is cut at the front alone: a mark, the
    // last 24 letters and the escape.
    const std::string hiddenAfterLongName = "{\"" + std::string(100, 'n') + "\\u200B\": \"\"}";
    std::string longCaPath;
    // 160 x 9 letters and the ending make 1,447, far more than an excerpt of a word would keep,
    // yet a path has to be given whole. It also stays well below the 4,096 bytes that Linux takes
    // for a path, so the reason remains that the file does not exist.
    for (int depth = 0; depth < 160; ++depth) longCaPath += "folder/ca";
    longCaPath += "/ca.pem";
    const std::string longCaFile = "{\"caFile\": \"" + longCaPath + "\"}";
    // Columns count characters, not bytes: in the text that starts with déjà, the byte 0xE9 is at
    // 12 + 9 = 21, although é and à take two bytes each. A fault in a word is placed at the word's
    // start, but a hidden character or bad byte at its own position: after tr that is 16 + 2 + 1 =
    // 19. A bad escape is placed at its backslash. Texts with a zero byte in them carry the sv
    // suffix, because a plain literal would be read as ending at that byte.
    const std::pair<std::string_view, std::string> faults[] = {
        {"", "FILE: not JSON at line 1, column 1: the text ends too soon"},
        {"{", "FILE: not JSON at line 1, column 2: the text ends too soon"},
        {"// nothing but a comment", "FILE: not JSON at line 1, column 25: the text ends too soon"},
        {"{\n  \"liveBaseUrl\": \"https://a.example/\",\n}", "FILE: not JSON at line 3, column 1: found \"}\""},
        {"{\n  \"liveBaseUrl\": tru,\n  \"caFile\": \"\"\n}",
         "FILE: not JSON at line 2, column 18: found the word \"tru\""},
        {"{\"liveBaseUrl\" \"https://a.example/\"}",
         "FILE: not JSON at line 1, column 16: found the text \"https://a.example/\""},
        {R"({"caFile": "a\"b\\" "say \"hi\""})", R"(FILE: not JSON at line 1, column 21: found the text "say \"hi\"")"},
        {R"({"caFile": "" /* "a */ "b"})", R"(FILE: not JSON at line 1, column 24: found the text "b")"},
        {"{\"liveBaseUrl\": tru }", "FILE: not JSON at line 1, column 17: found the word \"tru\""},
        {"\xEF\xBB\xBF{\"liveBaseUrl\": tru }", "FILE: not JSON at line 1, column 17: found the word \"tru\""},
        {"{\"liveBaseUrl\": true\x01}", "FILE: not JSON at line 1, column 21: found a control character (U+0001)"},
        {"{\"liveBaseUrl\": / 1}", "FILE: not JSON at line 1, column 18: found a space"},
        {"{\"liveBaseUrl\": /\t1}", "FILE: not JSON at line 1, column 18: found a tab"},
        {"{\"liveBaseUrl\": /\n1}", "FILE: not JSON at line 1, column 18: found the end of a line"},
        {"{\"caFile\": \"\x01\"}", "FILE: not JSON at line 1, column 13: found a control character (U+0001) in a text"},
        {"{\"caFile\": \"a\tb\"}", "FILE: not JSON at line 1, column 14: found a tab in a text"},
        {"{\"caFile\": \"a\nb\"}", "FILE: not JSON at line 1, column 14: found the end of a line in a text"},
        {"{\"liveBaseUrl\": \"https://x\0y/\"}"sv,
         "FILE: not JSON at line 1, column 27: found a control character (U+0000) in a text"},
        {"{}\0{\"caFile\":tru}"sv, "FILE: not JSON at line 1, column 3: found a control character (U+0000)"},
        {"// a\0b\n{}"sv, "FILE: not JSON at line 1, column 5: found a control character (U+0000)"},
        {"{\"caFile\": \"\xff\"}",
         R"(FILE: not JSON at line 1, column 13: found the byte 0xFF in the text "\xFF", which is not UTF-8)"},
        {"{\"caFile\": \"déjà caf\xe9\"}",
         R"(FILE: not JSON at line 1, column 21: found the byte 0xE9 in the text "déjà caf\xE9", which is not UTF-8)"},
        {"{\"caFile\": \xff}",
         "FILE: not JSON at line 1, column 12: found the byte 0xFF, which is not a character of UTF-8 text"},
        {"{\"caFile\": é}", "FILE: not JSON at line 1, column 12: found the word \"é\""},
        {R"({"caFile": "\q"})",
         R"(FILE: not JSON at line 1, column 13: found "\q" in a text, which is no escape of JSON)"},
        // An escape cut short is named whole, whether a quote or another escape ends it.
        {R"({"caFile": "a\u12"})",
         R"(FILE: not JSON at line 1, column 14: found "\u12" in a text, which is no escape of JSON)"},
        {R"({"caFile": "\\\ud83d"})",
         R"(FILE: not JSON at line 1, column 15: found "\ud83d" in a text, an unpaired surrogate: no low surrogate follows it)"},
        {R"({"caFile": "\u12\\"})",
         R"(FILE: not JSON at line 1, column 13: found "\u12\" in a text, which is no escape of JSON)"},
        {"{\"caFile\": \"déjà\" ?}", "FILE: not JSON at line 1, column 19: found \"?\""},
        // A surrogate is blamed at its own escape, where the other half of its pair is missing.
        {R"({"caFile": "\uD800\u0041"})",
         R"(FILE: not JSON at line 1, column 13: found "\uD800" in a text, an unpaired surrogate: no low surrogate follows it)"},
        {R"({"caFile": "\uD800x"})",
         R"(FILE: not JSON at line 1, column 13: found "\uD800" in a text, an unpaired surrogate: no low surrogate follows it)"},
        {R"({"caFile": "\uD800\n"})",
         R"(FILE: not JSON at line 1, column 13: found "\uD800" in a text, an unpaired surrogate: no low surrogate follows it)"},
        {R"({"caFile": "a\uDC00"})",
         R"(FILE: not JSON at line 1, column 14: found "\uDC00" in a text, an unpaired surrogate: no high surrogate comes before it)"},
        {R"({"caFile": "\ud83d\ude00\ude00"})",
         R"(FILE: not JSON at line 1, column 25: found "\ude00" in a text, an unpaired surrogate: no high surrogate comes before it)"},
        // A word is named whole, wherever in it the parser stops; a long word or text, around the fault.
        {"{\"liveBaseUrl\": True}", "FILE: not JSON at line 1, column 17: found the word \"True\""},
        {"{\"liveBaseUrl\": oops}", "FILE: not JSON at line 1, column 17: found the word \"oops\""},
        {"{\"liveBaseUrl\": ture}", "FILE: not JSON at line 1, column 17: found the word \"ture\""},
        {"{\"liveBaseUrl\": tru_e}", "FILE: not JSON at line 1, column 17: found the word \"tru_e\""},
        {"{\"liveBaseUrl\": 1.5e}", "FILE: not JSON at line 1, column 17: found the number \"1.5e\""},
        {longWord, "FILE: not JSON at line 1, column 17: found the word \"" + std::string(25, 'x') + "…\""},
        // Every byte beyond ASCII is a part of the word, and one that does not show or is not UTF-8 is named there.
        {"{\"liveBaseUrl\": trüe}", "FILE: not JSON at line 1, column 17: found the word \"trüe\""},
        {"{\"liveBaseUrl\": tr\xFFue}",
         R"(FILE: not JSON at line 1, column 19: found the byte 0xFF, which is not a character of UTF-8 text, in the word "tr\xFFue")"},
        {"{\"liveBaseUrl\": tr\xC2\xADue}",
         R"(FILE: not JSON at line 1, column 19: found U+00AD, a soft hyphen, in the word "tr\u00ADue")"},
        {hiddenInLongWord, "FILE: not JSON at line 1, column 117: found U+200B, a zero-width space, in the word \"…" +
                               std::string(24, 'x') + "\\u200B" + std::string(24, 'x') + "…\""},
        // A cut excerpt keeps its quotes, with the marks of the cut inside them.
        {longText, "FILE: not JSON at line 1, column 10013: found the byte 0xFF in the text \"…" +
                       std::string(24, 'a') + "\\xFF" + std::string(24, 'b') + "…\", which is not UTF-8"},
        {longTextAfterText, "FILE: not JSON at line 1, column 11: found the text \"" + std::string(25, 'a') + "…\""},
        // A character that would not show is named by its code point, and is the fault even just after a good word.
        {"{\"liveBaseUrl\": 1,\xEF\xBB\xBF}", "FILE: not JSON at line 1, column 19: found U+FEFF, a byte order mark"},
        {"{\xC2\xA0\"liveBaseUrl\": 1}", "FILE: not JSON at line 1, column 2: found U+00A0, a no-break space"},
        {"{\"liveBaseUrl\": true\xE2\x80\x8B}",
         R"(FILE: not JSON at line 1, column 21: found U+200B, a zero-width space, in the word "true\u200B")"},
        {"{\"liveBaseUrl\": 1\xE2\x80\xAE}",
         R"(FILE: not JSON at line 1, column 18: found U+202E, a right-to-left override, in the number "1\u202E")"},
        {"{\xC2\x85}", "FILE: not JSON at line 1, column 2: found U+0085, a control character"},
        {"{\xEE\x80\x80}", "FILE: not JSON at line 1, column 2: found U+E000, a character for private use"},
        {"{\xCD\xB8}", "FILE: not JSON at line 1, column 2: found U+0378, a character that Unicode does not assign"},
        {"{\xE1\xA0\x8B}", "FILE: not JSON at line 1, column 2: found U+180B, a character that does not show"},
        // Each byte that is not UTF-8 takes a column wherever it stands, as an editor shows it.
        {"{ /* \x80\x80\x80 */ x }", "FILE: not JSON at line 1, column 13: found the word \"x\""},
        {"{ /* \xED\xA0\x80 */ x }", "FILE: not JSON at line 1, column 13: found the word \"x\""},
        {"{ /* \xE2\x82 */ x }", "FILE: not JSON at line 1, column 12: found the word \"x\""},
        // CR, LF and CRLF each end one line, in a comment or not.
        {"{\r\"liveBaseUrl\": tru}", "FILE: not JSON at line 2, column 16: found the word \"tru\""},
        {"{\r\n\"liveBaseUrl\": tru}", "FILE: not JSON at line 2, column 16: found the word \"tru\""},
        {"{\n\r\"liveBaseUrl\": tru}", "FILE: not JSON at line 3, column 16: found the word \"tru\""},
        {"// a\r\r\n\n{\"liveBaseUrl\": tru}", "FILE: not JSON at line 4, column 17: found the word \"tru\""},
        {"{\"liveBaseUrl\": /\r\n1}", "FILE: not JSON at line 1, column 18: found the end of a line"},
        // A byte order mark takes no column only at the very start.
        {"\xEF\xBB\xBF{\n\"liveBaseUrl\": tru}", "FILE: not JSON at line 2, column 16: found the word \"tru\""},
        {"\xEF\xBB\xBF/*\n\xEF\xBB\xBF*/ {\"liveBaseUrl\": tru}",
         "FILE: not JSON at line 2, column 21: found the word \"tru\""},
        {"{\n\xEF\xBB\xBF}", "FILE: not JSON at line 2, column 1: found U+FEFF, a byte order mark"},
        {"{} {}", "FILE: not JSON at line 1, column 4: found \"{\""},
        {"[]", "FILE: expected a JSON object"},
        {R"({"liveUrl": ""})", "FILE: unknown member \"liveUrl\""},
        // A member's name is quoted as a text in the file is: short, and with nothing in it that hides or that a
        // terminal would act on.
        {longName, "FILE: unknown member \"" + std::string(25, 'n') + "…\""},
        {hiddenAfterLongName, "FILE: unknown member \"…" + std::string(24, 'n') + "\\u200B\""},
        {R"({"liveBaseUrl\u200B": ""})", R"(FILE: unknown member "liveBaseUrl\u200B")"},
        {R"({"\u202EliveBaseUrl": ""})", R"(FILE: unknown member "\u202EliveBaseUrl")"},
        {R"({"\u001b[31mRED\u0000x": ""})", R"(FILE: unknown member "\u001B[31mRED\u0000x")"},
        {R"({"caFile\uDB40\uDC01": ""})", R"(FILE: unknown member "caFile\U000E0001")"},
        // DEL shows nothing, however close to the letters it stands.
        {R"({"\u007FcaFile~": ""})", R"(FILE: unknown member "\u007FcaFile~")"},
        {R"({"bannerUnitId": 1})", "FILE: \"bannerUnitId\" must be a string"},
        {R"({"uploadUrl": "http://a.example/"})", "FILE: \"uploadUrl\" must be an https address"},
        {R"({"caFile": "none.pem"})", R"(FILE: "caFile" "FOLDER/none.pem": the file does not exist)"},
        // A file's name is quoted as a member's is, but whole: one line, with nothing that a terminal acts on, that
        // hides, or that reorders the message.
        {R"({"caFile": "\u001b[2J"})", R"(FILE: "caFile" "FOLDER/\u001B[2J": the file does not exist)"},
        {R"({"caFile": "a\nb.pem"})", R"(FILE: "caFile" "FOLDER/a\u000Ab.pem": the file does not exist)"},
        {R"({"caFile": "\u202Emep.txt"})", R"(FILE: "caFile" "FOLDER/\u202Emep.txt": the file does not exist)"},
        {R"({"caFile": "ca\u007F.pem"})", R"(FILE: "caFile" "FOLDER/ca\u007F.pem": the file does not exist)"},
        {R"({"caFile": "d\u00e9j\u00e0/\u6f22\u5b57.pem"})",
         R"(FILE: "caFile" "FOLDER/déjà/漢字.pem": the file does not exist)"},
        {longCaFile, "FILE: \"caFile\" \"FOLDER/" + longCaPath + "\": the file does not exist"}};
    const std::string file = "\"" + (m_folder / "config.json").native() + "\"";
    for (const auto& [text, message] : faults) {
        // The search heeds case, so caFile and the word file in a message stay as they are. FILE
        // becomes the path with its quotes, FOLDER the bare path, since it already stands inside
        // quotes.
        std::string expected = std::regex_replace(message, std::regex("FILE"), file);
        expected = std::regex_replace(expected, std::regex("FOLDER"), m_folder.native());
        // The lambda lets the matcher make the call itself and catch what it throws; the whole
        // message has to be equal. The text is escaped for the failure output, as some cases hold
        // bytes that are not UTF-8.
        EXPECT_THAT([&] { apply(text); }, testing::ThrowsMessage<ConfigurationError>(expected)) << EscapeNonUtf8(text);
    }
}

TEST_F(Services, ConfigurationSaysWhyItsFileCannotBeRead) {
    // A folder with a name like a file's, so the path exists but there is no file to read.
    std::filesystem::create_directories(m_folder / "folder.json");
    WriteFileAtomically(m_folder / "locked.json", "{}");
    std::filesystem::permissions(m_folder / "locked.json", std::filesystem::perms::none);
    // A missing file and a missing folder on the way to it give the same reason.
    const std::pair<const char*, const char*> faults[] = {
        {"missing.json", "the file does not exist"},
        {"missing/config.json", "the file does not exist"},
        {"folder.json", "this is a folder, not a file"},
        {"locked.json", "the file may not be read (Permission denied)"}};
    for (const auto& [name, reason] : faults) {
        // Root reads a file whatever its permissions say; the wording is seen below all the same.
        if (geteuid() == 0 && std::string_view(name) == "locked.json") continue;
        const std::string file = (m_folder / name).native();
        EXPECT_THAT([&] { Configuration().ApplyFile(file); },
                    testing::ThrowsMessage<ConfigurationError>("\"" + file + "\": " + reason));
    }

    // The file is named whole, as the system has it, and what of its name would not show is escaped; only a name
    // longer than any the system takes is cut, in its middle.
    std::string deep = m_folder.native();
    while (deep.size() < 1'600) deep += "/folder";
    // Grows past the 4,096 bytes that Linux takes for a path, while deep stops soon after 1,600
    // and is still named whole. Neither is created, since the call has to fail anyway.
    std::string tooLong = m_folder.native() + "/";
    while (tooLong.size() < 5'000) tooLong += "a/";
    tooLong += "end.json";
    // Pairs of a name and the way it is shown. Control characters and U+202E, which reorders text,
    // become escapes by code point, while the lone byte E9, not being UTF-8, is shown as a byte.
    // Quotes and Chinese characters stay as they are. The last name keeps its first and last 2,048
    // bytes with a mark between them.
    const std::pair<std::string, std::string> names[] = {
        {m_folder / "\x1b]0;title\x07.json", m_folder.native() + "/\\u001B]0;title\\u0007.json"},
        {m_folder / "a\r\nb.json", m_folder.native() + "/a\\u000D\\u000Ab.json"},
        {m_folder / "\xE2\x80\xAEnosj.txt", m_folder.native() + "/\\u202Enosj.txt"},
        {m_folder / "caf\xE9.json", m_folder.native() + "/caf\\xE9.json"},
        {m_folder / "\x7F.json", m_folder.native() + "/\\u007F.json"},
        {m_folder / "say \"hi\".json", m_folder.native() + "/say \"hi\".json"},
        {m_folder / "漢字.json", m_folder.native() + "/漢字.json"},
        {deep + "/config.json", deep + "/config.json"},
        {tooLong, tooLong.substr(0, 2'048) + "…" + tooLong.substr(tooLong.size() - 2'048)}};
    for (const auto& [name, shown] : names) {
        // StartsWith leaves the reason open, since that depends on how the system turns the name
        // down, as not found or as too long.
        EXPECT_THAT([&] { Configuration().ApplyFile(name); },
                    testing::ThrowsMessage<ConfigurationError>(testing::StartsWith("\"" + shown + "\": ")))
            << EscapeNonUtf8(name.substr(0, 100));
    }
    // The error numbers are given directly: the first covers the wording that a run as root skips
    // above, the second a read error that an ordinary file would not produce on demand.
    EXPECT_EQ(WhyUnreadable(EACCES), "the file may not be read (Permission denied)");
    EXPECT_EQ(WhyUnreadable(EIO), "the file cannot be read (Input/output error)");
}

}  // namespace
}  // namespace Platform
