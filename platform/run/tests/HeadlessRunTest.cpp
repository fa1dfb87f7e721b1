/*
 * Checks headless runs from outside, by their result, their files and what the program body saw.
 * Most tests pass a command line and a small body to RunHeadless and compare exit code, messages,
 * shots or speaker log; TestProgram is the body for the key script tests and records its reads
 * with their times. The expected times are program time, so an hour's wait costs nothing. The
 * signal tests raise real signals in the test process and rely on the run's own handlers to take
 * them.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <pthread.h>
#endif
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"
#include "platform/run/HeadlessRun.h"

namespace launcher {
namespace {

using host::testing::ReadPngFile;
using host::testing::ReadTextFile;
using host::testing::TempFolder;

// Selects the driver by detection: the installed callback answers with the wanted mode, and
// InitGraph is called with driver number 0, which asks for detection. The mode is captured by
// value, so the callback does not refer to this call's parameter.
void OpenGraphics(kernel::Kernel& kernel, const kernel::DriverImage& driver, std::int16_t mode) {
  kernel.InstallUserDriver(driver.name, [mode] { return mode; });
  kernel.RegisterBGIdriver(driver);
  std::int16_t driverNumber = 0;
  std::int16_t modeNumber = 0;
  kernel.InitGraph(driverNumber, modeNumber, "");
}

// A small program for the tests. It notes every code byte it reads with the moment it read it;
// 'g' opens 320 x 200 in 256 colours and draws a rectangle in colour 40, 'r' runs a picture until
// a key waits, 't' goes to the text screen and writes a line, Esc ends with exit code 5.
struct TestProgram {
  struct Read {
    int byte;
    std::int64_t micros;
    // Lets a whole vector of reads be compared with the expected one in a single EXPECT_EQ.
    friend bool operator==(const Read&, const Read&) = default;
  };

  // Builds the same kernel as the default, but also keeps the host's address, because Body needs
  // its clock. Pass both to the same RunHeadless call: without the factory, `host` is null when
  // Body notes its first read. Both lambdas hold `this`, so the TestProgram must outlive the run.
  KernelFactory Factory() {
    return [this](host::Screen& screen, host::Host& runHost) {
      host = &runHost;
      return std::make_unique<kernel::Kernel>(screen, runHost);
    };
  }

  // The loop has no exit of its own; it ends by what the console throws, either from ExitProgram
  // or when no more keys can come. A function key arrives as two bytes, 0 and then its code, and
  // both are noted although neither matches a case.
  ProgramBody Body() {
    return [this](kernel::Kernel& kernel, console::Console& console) {
      for (;;) {
        const std::uint8_t byte = console.ReadKeyByte();
        reads.push_back({byte, host->NowMicros()});
        switch (byte) {
          case 'g':
            OpenGraphics(kernel, kernel::Vga256Driver(), 1);
            kernel.SetColor(40);
            kernel.Rectangle(10, 10, 100, 50);
            break;
          // Counts the checks that found no key, which gives the length of the wait in polls.
          case 'r':
            while (!console.KeyWaiting()) ++passes;
            break;
          case 't':
            console.SetTextMode(3);
            console.WriteText("text");
            console.EndLine();
            break;
          case 27:
            console.ExitProgram(5);
        }
      }
    };
  }

  // Set by Factory and valid only during the run, since the host is a local of RunHeadless.
  host::Host* host = nullptr;
  std::vector<Read> reads;
  int passes = 0;
};

// Follows one script through its timing, its bytes and its shots. At --pace=1000 a key is due 1 ms
// after the one before, and a wait replaces that step: 'g' at 1 ms plus wait=200 puts the group at
// 201 ms.
TEST(HeadlessRun, AKeyScriptWithWaitsAndGroupsDrivesTheProgram) {
  TempFolder folder;
  TestProgram program;
  const RunResult result = RunHeadless({"--pace=1000", "--keys=g wait=200 a&F2 r wait=50 t Esc",
                                        "--shots=" + (folder / "shots").string()},
                                       program.Body(), program.Factory());

  using Read = TestProgram::Read;
  const std::vector<Read> expected = {
      {'g', 1000},                               // due 1 ms after the start
      {'a', 201000}, {0, 201000}, {60, 201000},  // 200 ms after 'g' was taken, at once
      {'r', 202000},                             // 1 ms after the group's last byte
      {'t', 252000},                             // found by the running picture's 50th check
      {27, 253000},
  };
  EXPECT_EQ(program.reads, expected);
  EXPECT_EQ(program.passes, 50) << "one pass per ms at --pace=1000";
  EXPECT_EQ(result.exitCode, 5);
  // Six keys for seven bytes read, because F2 counts once but delivers 0 and 60.
  EXPECT_EQ(result.typedKeys, 6);
  EXPECT_EQ(result.endMicros, 253000);
  EXPECT_EQ(result.stdoutText, "text\n");
  EXPECT_EQ(result.stderrText, "");

  // Each shot shows the screen as it stood when its key was typed.
  const std::filesystem::path shots = folder / "shots";
  EXPECT_TRUE(std::filesystem::exists(shots / "0001.txt")) << "before 'g': the text screen";
  EXPECT_EQ(ReadPngFile(shots / "0001.png")->width, 720);
  // These four shots belong to a, F2, r and t, typed after 'g' had drawn and before 't' went back
  // to text. Pixel (10, 10) is the rectangle's corner, in colour 40.
  for (const char* stem : {"0002", "0003", "0004", "0005"}) {
    const std::optional<host::testing::PngFile> png =
        ReadPngFile(shots / (std::string(stem) + ".png"));
    ASSERT_TRUE(png) << stem;
    EXPECT_EQ(png->width, 320) << stem;
    EXPECT_EQ(png->PaletteSize(), 256u) << stem;
    EXPECT_EQ(png->At(10, 10), 40) << stem;
    EXPECT_FALSE(std::filesystem::exists(shots / (std::string(stem) + ".txt"))) << stem;
  }
  // The sixth shot belongs to Esc, so it shows the line that 't' wrote. Esc draws nothing, which
  // is why the end shot has the same text.
  EXPECT_EQ(ReadTextFile(shots / "0006.txt").substr(0, 5), "text ");
  EXPECT_EQ(ReadTextFile(shots / "end.txt"), ReadTextFile(shots / "0006.txt"));
  EXPECT_TRUE(std::filesystem::exists(shots / "end.png"));
  EXPECT_FALSE(std::filesystem::exists(shots / "0007.png"));
  EXPECT_EQ(result.screen.mode, host::VideoMode::Text);
}

// The program would end with 5 on Esc, so exit code 0 shows that the used-up script ended it. The
// end time is the 1000 microseconds at which 'g' was read plus the 300 ms wait.
TEST(HeadlessRun, AUsedUpScriptEndsTheRunAfterItsTrailingWait) {
  TestProgram program;
  const RunResult result = RunHeadless({"--keys=g wait=300"}, program.Body(), program.Factory());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.endMicros, 301000);
  EXPECT_EQ(result.screen.mode, host::VideoMode::Graphics);
  // The corner opposite to (10, 10), so the rectangle was drawn in full before the run ended.
  EXPECT_EQ(result.screen.graphics.At(100, 50), 40);
}

TEST(HeadlessRun, ExitCodesAndHostMessages) {
  struct Case {
    std::vector<std::string> args;
    std::function<void(console::Console&)> action;
    int exitCode;
    // Where this is false, `action` may stay empty: calling an empty std::function would throw and
    // fail the test.
    bool bodyRuns;
  };
  // In the --keys=Esc case the second read finds the script used up, which ends the run with 0.
  // The rows with exit code 2 must be refused while the options are parsed, before the body
  // starts.
  const std::vector<Case> cases = {
      {{"4", "51"}, [](console::Console&) {}, 0, true},
      {{}, [](console::Console& console) { console.ExitProgram(1); }, 1, true},
      {{"--keys=Esc"},
       [](console::Console& console) { console.ReadKeyByte(), console.ReadKeyByte(); },
       0,
       true},
      {{"--pace=0"}, {}, 2, false},
      {{"--keys=F13"}, {}, 2, false},
      {{"4", "--frobnicate"}, {}, 2, false},
      {{"--help"}, {}, 0, false},
      {{"--version"}, {}, 0, false},
  };
  for (const Case& c : cases) {
    bool ran = false;
    const RunResult result = RunHeadless(c.args, [&](kernel::Kernel&, console::Console& console) {
      ran = true;
      c.action(console);
    });
    // back() on an empty vector is undefined, so the row without arguments gets a name of its own.
    const std::string name = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(result.exitCode, c.exitCode) << name;
    EXPECT_EQ(ran, c.bodyRuns) << name;
    if (c.exitCode == 2) {
      EXPECT_EQ(std::count(result.stderrText.begin(), result.stderrText.end(), '\n'), 1) << name;
    } else {
      EXPECT_EQ(result.stderrText, "") << name;
    }
  }
}

TEST(HeadlessRun, HelpAndVersionGoToStdout) {
  const ProgramBody nothing = [](kernel::Kernel&, console::Console&) {};
  EXPECT_NE(RunHeadless({"--help"}, nothing).stdoutText.find("--shots=DIR"), std::string::npos);
  EXPECT_NE(RunHeadless({"--version"}, nothing).stdoutText.find("1.0.0"), std::string::npos);
}

TEST(HeadlessRun, TheProgramSeesItsWordsWithoutTheOptions) {
  std::vector<std::string> words;
  // Covers the ways an argument can be sorted: --pace takes the next argument as its value, -3 is
  // a word despite its dash, --window is an option and disappears, and after -- even --x is a
  // word.
  RunHeadless({"--pace", "50", "4", "-3", "--window", "--", "--x"},
              [&](kernel::Kernel&, console::Console& console) {
                // Words count from 1, and an empty one marks the end of the list.
                for (int n = 1; !console.CommandWord(n).empty(); ++n)
                  words.push_back(console.CommandWord(n));
              });
  EXPECT_EQ(words, (std::vector<std::string>{"4", "-3", "--x"}));
}

TEST(HeadlessRun, TheTextScreenIsEchoedToStdoutInUtf8) {
  const RunResult result = RunHeadless({}, [](kernel::Kernel&, console::Console& console) {
    // The cursor moves away before this line is ended, so it must be missing from the echo.
    console.WriteText("dropped");
    console.PlaceCursor(1, 5);
    // The bytes are code page 437: 0x81 is ü and 0xE1 is ß. The literal is split because a hex
    // escape takes in all hex digits that follow, so the 'e' would become part of \xE1.
    console.WriteText(
        "Gr\x81\xE1"
        "e");
    console.EndLine();
    console.EndLine();
    // Code 1 is a control character in ASCII but a visible face on the text screen, and the echo
    // must give the face.
    console.WriteText("\x01\xC4");
    console.EndLine();
    // Left without EndLine: a line is echoed when it is ended, so this one must not appear.
    console.WriteText("not ended");
  });
  EXPECT_EQ(result.stdoutText, "Grüße\n\n☺─\n");
}

// A script in a file drives the run as the same script given with --keys; a malformed word
// anywhere in it ends the run before the program starts, naming its line.
TEST(HeadlessRun, AKeysFileDrivesTheRunAsTheSameScriptInline) {
  TempFolder folder;
  // Uses line ends, a blank line, double spaces and a tab between words; all must separate like
  // the single spaces of the inline script. The wait after Esc is never reached, since Esc ends
  // the program.
  std::ofstream(folder / "keys") << "g wait=200\na&F2\n\n  r wait=50\tt\nEsc wait=9\n";
  TestProgram inline_;
  const RunResult given =
      RunHeadless({"--pace=1000", "--keys=g wait=200 a&F2 r wait=50 t Esc wait=9"}, inline_.Body(),
                  inline_.Factory());
  TestProgram fromFile;
  const RunResult read = RunHeadless({"--pace=1000", "--keys-file=" + (folder / "keys").string()},
                                     fromFile.Body(), fromFile.Factory());
  EXPECT_EQ(fromFile.reads, inline_.reads);
  EXPECT_EQ(read.exitCode, given.exitCode);
  EXPECT_EQ(read.typedKeys, 6);
  EXPECT_EQ(read.endMicros, given.endMicros);

  // The first two lines are valid, so the untouched `ran` shows that the third was checked before
  // any key was played.
  std::ofstream(folder / "bad") << "g\nwait=5 a&F2\n r F13 t\n";
  bool ran = false;
  const RunResult bad = RunHeadless({"--keys-file=" + (folder / "bad").string()},
                                    [&](kernel::Kernel&, console::Console&) { ran = true; });
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_FALSE(ran);
  EXPECT_NE(bad.stderrText.find("bad, line 3: unknown key 'F13'"), std::string::npos)
      << bad.stderrText;
  // A file that cannot be opened is refused in RunProgramOn, after the options were parsed, but
  // with the same exit code 2.
  const RunResult missing = RunHeadless({"--keys-file=" + (folder / "none").string()},
                                        [&](kernel::Kernel&, console::Console&) { ran = true; });
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_FALSE(ran);
  EXPECT_NE(missing.stderrText.find("No such file or directory"), std::string::npos);
}

#ifndef _WIN32  // POSIX signals
TEST(HeadlessRun, StopSignalsEndALongLoopWithTheirExitCodes) {
  struct Case {
    int signal;
    int exitCode;
    bool paced;  // the loop calls KeyWaiting, else WaitMs
  };
  for (const Case c : {Case{SIGTERM, 143, true}, Case{SIGINT, 130, false}}) {
    TempFolder folder;
    long passes = 0;
    // The wait is far longer than the loop runs, so no key or used-up script can end it before the
    // signal does.
    const RunResult result =
        RunHeadless({"--keys=wait=999999999", "--shots=" + folder.Path().string()},
                    [&](kernel::Kernel&, console::Console& console) {
                      for (;;) {
                        if (c.paced) {
                          console.KeyWaiting();
                        } else {
                          console.WaitMs(10);
                        }
                        // raise returns only after the handler has run, so the signal is already
                        // noted when the loop comes round. The console call of pass 1001 then ends
                        // the run before `passes` is raised again, which leaves it at 1000.
                        if (++passes == 1000) std::raise(c.signal);
                      }
                    });
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(passes, 1000) << "ends at the next console call";
    EXPECT_TRUE(std::filesystem::exists(folder / "end.txt"));
  }
  EXPECT_EQ(RunHeadless({}, [](kernel::Kernel&, console::Console&) {}).exitCode, 0)
      << "a signal of an earlier run does not carry over";
}
#endif

// The log has a line for each change of the sound, with the program time in milliseconds. The
// second SpeakerOn(440) changes nothing and gives no line, and the counting loop takes the clock
// from 250 to 251.
TEST(HeadlessRun, TheSpeakerLogHasEveryChangeAndTheRunEndsInSilence) {
  TempFolder folder;
  const RunResult result =
      RunHeadless({"--speaker-log=" + (folder / "speaker.log").string()},
                  [](kernel::Kernel&, console::Console& console) {
                    console.SpeakerOn(440);
                    console.WaitMs(250);
                    console.SpeakerOn(440);
                    console.SpeakerOn(880);
                    console.CountingLoop(1500);
                    console.SpeakerOff();
                    // This call leaves no line in the expected log, which goes from "251 off"
                    // straight to 1000 at 254, after the 3 ms wait.
                    console.SpeakerOn(18);
                    console.WaitMs(3);
                    console.SpeakerOn(1000);
                    // The body returns with the tone still on. The last "off", at 254 + 3600000 =
                    // 3600254, comes from the SpeakerOff that RunProgramOn makes after the body.
                    console.WaitMs(3600 * 1000);  // an hour of program time, at once
                  });
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ReadTextFile(folder / "speaker.log"),
            "0 440\n250 880\n251 off\n254 1000\n3600254 off\n");
}

TEST(HeadlessRun, FilesTheHostCannotOpenStopTheRunBeforeItStarts) {
  TempFolder folder;
  std::ofstream(folder / "file") << "x";
  // Each option names the wrong kind of thing: a plain file where a folder is needed, and a folder
  // where a file is needed. Failing to open gives 2, unlike a write that fails during the run,
  // which gives 3.
  for (const std::string& option :
       {"--shots=" + (folder / "file").string(), "--speaker-log=" + folder.Path().string()}) {
    bool ran = false;
    const RunResult result =
        RunHeadless({option}, [&](kernel::Kernel&, console::Console&) { ran = true; });
    EXPECT_EQ(result.exitCode, 2) << option;
    EXPECT_FALSE(ran) << option;
    EXPECT_NE(result.stderrText.find("cannot"), std::string::npos) << option;
  }
}

TEST(HeadlessRun, AShotThatCannotBeWrittenEndsTheRunWithAFailure) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "0001.png");  // blocks the first shot
  const RunResult result = RunHeadless({"--keys=a", "--shots=" + folder.Path().string()},
                                       [](kernel::Kernel&, console::Console& console) {
                                         // Endless on purpose: the run has to end it from inside
                                         // ReadKeyByte.
                                         for (;;) console.ReadKeyByte();
                                       });
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.stderrText.find("0001.png"), std::string::npos);
  // The end shot is still written, because a failed shot during the run does not skip the steps
  // after the body.
  EXPECT_TRUE(std::filesystem::exists(folder / "end.png"));
}

#ifndef _WIN32  // POSIX signals and FIFOs
// A second signal ends the run at once: the end shot is left out and the previous one kept.
TEST(HeadlessRun, ASecondStopSignalEndsTheRunWithoutWritingMore) {
  TempFolder folder;
  std::ofstream(folder / "end.txt") << "previous";
  const RunResult result = RunHeadless({"--keys=a", "--shots=" + folder.Path().string()},
                                       [](kernel::Kernel&, console::Console& console) {
                                         // Both signals are noted before the next console call, so
                                         // the run is already past its first stop when it comes to
                                         // the end shot.
                                         std::raise(SIGINT);
                                         std::raise(SIGINT);
                                         console.ReadKeyByte();
                                       });
  // Leaving out the end shot counts as no failure: the code is the signal's 130, not 3, and there
  // is no message.
  EXPECT_EQ(result.exitCode, 130);
  EXPECT_EQ(result.stderrText, "");
  EXPECT_EQ(ReadTextFile(folder / "end.txt"), "previous");
  EXPECT_FALSE(std::filesystem::exists(folder / "end.png"));
}

// A speaker log waiting for a FIFO's reader is let go by a stop signal: its code, no message.
// The signal goes once the run's handlers are in, so it cannot come too early; should the run
// still not end, the test opens the FIFO itself after a while and fails rather than hang.
TEST(HeadlessRun, AStopWhileTheSpeakerLogWaitsForItsReaderGivesTheSignalsCode) {
  using namespace std::chrono_literals;
  TempFolder folder;
  const std::filesystem::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Ignored outside the run, whose handlers take it meanwhile.
  struct sigaction ignore {};
  // Ignoring SIGINT first serves two ends: a signal that comes outside the run cannot kill the
  // test process, and any other handler found later must be the run's.
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  sigaction(SIGINT, &ignore, &before);
  const auto handlersIn = [] {
    struct sigaction now {};
    // With a null new action, sigaction only reports the current one and changes nothing.
    sigaction(SIGINT, nullptr, &now);
    return now.sa_handler != SIG_IGN;
  };
  // The signal must reach the thread that is blocked in the run, so that its wait is interrupted;
  // one sent to the whole process could be taken by the signaller thread.
  const pthread_t runner = ::pthread_self();
  std::atomic<bool> done{false};
  // Needs no atomic: the signaller writes it and this thread reads it only after join.
  bool rescued = false;
  std::thread signaller([&] {
    // One deadline covers both waits, for the handlers to go in and for the run to end.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!handlersIn() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    // Asks again because the loop above may have ended by the deadline, with the handlers still
    // not in.
    if (handlersIn()) ::pthread_kill(runner, SIGINT);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    if (done) return;
    rescued = true;
    // Opening a FIFO for reading with O_NONBLOCK succeeds at once, and a writer blocked in its own
    // open is let go. The reader stays open until the run is done, so that the log does not lose
    // it halfway.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (!done) std::this_thread::sleep_for(1ms);
    ::close(reader);
  });
  bool ran = false;
  const RunResult result = RunHeadless({"--speaker-log=" + fifo.string()},
                                       [&](kernel::Kernel&, console::Console&) { ran = true; });
  // Must come before join: the signaller's last loop has no deadline and would otherwise never
  // end.
  done = true;
  signaller.join();
  // Restored ahead of the assertion below, because a failed ASSERT returns from the test at once.
  sigaction(SIGINT, &before, nullptr);
  ASSERT_FALSE(rescued) << "the stop signal did not end the wait for the FIFO's reader";
  EXPECT_EQ(result.exitCode, 130);
  EXPECT_FALSE(ran);
  EXPECT_EQ(result.stderrText, "");
}
#endif

#ifndef _WIN32  // /dev/full and control characters in file names: POSIX only
// Problems of the host's files: one line each, after the program's name, printable, once.
TEST(HeadlessRun, FileMessagesAreOneLineEachAndComeOnce) {
  TempFolder folder;
  const auto tone = [](kernel::Kernel&, console::Console& console) {
    console.SpeakerOn(440);
    console.WaitMs(5);
  };
  // The device opens without trouble and refuses the writes, so the body runs and the code is 3
  // rather than 2. The exact comparison also shows that a failure met more than once is reported
  // once.
  const RunResult full = RunHeadless({"--speaker-log=/dev/full"}, tone);
  EXPECT_EQ(full.exitCode, 3);
  EXPECT_EQ(full.stderrText, "program: cannot write /dev/full: No space left on device\n");

  // The name holds an escape character and a line end, which would reach the terminal or split the
  // message if printed as they are. Both must come out as '?'.
  const std::string oddName = (folder / "a\x1b[2Jb\nc").string();
  std::ofstream(oddName) << "x";
  // The path leads through a plain file, so the shot folder cannot be made.
  const RunResult odd = RunHeadless({"--shots=" + oddName + "/x"}, tone);
  EXPECT_EQ(odd.exitCode, 2);
  EXPECT_NE(odd.stderrText.find("a?[2Jb?c/x: Not a directory\n"), std::string::npos)
      << odd.stderrText;
  // The first line end is also the last character, so the message is a single line.
  EXPECT_EQ(odd.stderrText.find('\n'), odd.stderrText.size() - 1);
}
#endif

TEST(HeadlessRun, AnOutputThatIsAlsoAShotIsRefused) {
  TempFolder folder;
  // A numbered shot, the end shot's text, and a five-digit number behind a detour through "..":
  // the check must see through the spelling of the path and the trailing slash of the shot folder.
  for (const char* log : {"0001.png", "end.txt", "sub/../12345.png"}) {
    bool ran = false;
    const RunResult result = RunHeadless({"--keys=a", "--shots=" + (folder / "shots/").string(),
                                          "--speaker-log=" + (folder / "shots" / log).string()},
                                         [&](kernel::Kernel&, console::Console&) { ran = true; });
    EXPECT_EQ(result.exitCode, 2) << log;
    EXPECT_FALSE(ran) << log;
  }
  // The refusal comes before the shot writer is made, so not even the folder may exist.
  EXPECT_FALSE(std::filesystem::exists(folder / "shots"));
#ifndef _WIN32  // links: POSIX only
  // A link beside the folder that leads to a shot of an earlier run.
  std::filesystem::create_directory(folder / "shots");
  std::ofstream(folder / "shots/0001.png") << "earlier";
  // The target is relative to the folder that holds the link, so it leads to the shot written
  // above. Opening the log through it would overwrite that shot, which is why its content is
  // checked after the run.
  std::filesystem::create_symlink("shots/0001.png", folder / "speaker.log");
  const RunResult linked = RunHeadless({"--keys=a", "--shots=" + (folder / "shots").string(),
                                        "--speaker-log=" + (folder / "speaker.log").string()},
                                       [](kernel::Kernel&, console::Console&) {});
  EXPECT_EQ(linked.exitCode, 2) << "a link to a shot";
  EXPECT_EQ(ReadTextFile(folder / "shots/0001.png"), "earlier");
#endif
  // The shot folder itself is not forbidden: speaker.log is no name a shot can have, so the log
  // may lie among the shots.
  const RunResult beside = RunHeadless({"--keys=a", "--shots=" + (folder / "shots").string(),
                                        "--speaker-log=" + (folder / "shots/speaker.log").string()},
                                       [](kernel::Kernel&, console::Console&) {});
  EXPECT_EQ(beside.exitCode, 0);
}

}  // namespace
}  // namespace launcher
