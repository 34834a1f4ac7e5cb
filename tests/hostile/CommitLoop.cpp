// Commits a large settings store again and again through the real store, each time as the next
// generation: every key of generation g holds a text made from g. The fault test kills it at
// random moments and checks the file holds one whole generation. SIGINT, SIGTERM and SIGHUP end it
// as they end the game before its event loop runs (or during its write).
//   commit-loop FILE KEYS
#include <string>

#include "app/SignalExit.h"
#include "platform/ini/FileStore.h"
#include "tests/hostile/Generation.h"

int main(int argc, char** argv) {
    tumblor::app::EndAtOnceOnTerminationSignals();
    if (argc != 3) return 2;
    const std::string path = argv[1];
    const int keys = std::stoi(argv[2]);
    for (;;) {
        tumblor::ini::FileStore store(path);
        const long g = std::stol(store.ReadText("Tumblor", "Gen", "Number", "0")) + 1;
        for (int k = 0; k < keys; ++k)
            store.WriteText("Tumblor", "Data", tumblor::hostile::KeyName(k),
                            tumblor::hostile::ValueOf(g, k));
        store.WriteText("Tumblor", "Gen", "Number", std::to_string(g));
        if (!store.Commit()) return 1;
    }
}
