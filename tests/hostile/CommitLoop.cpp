// Commits a large settings store again and again through the real QtSettingsStore, each time as
// the next generation: every key of generation g holds a text made from g. The fault test kills
// it at random moments and checks the file holds one whole generation.
//   commit-loop FILE KEYS
#include <QCoreApplication>
#include <string>

#include "platform/qt/QtSettingsStore.h"
#include "tests/hostile/Generation.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int keys = std::stoi(argv[2]);
    for (;;) {
        tumblor::QtSettingsStore store(path);
        const long g = std::stol(store.ReadText("Tumblor", "Gen", "Number", "0")) + 1;
        for (int k = 0; k < keys; ++k)
            store.WriteText("Tumblor", "Data", tumblor::hostile::KeyName(k),
                            tumblor::hostile::ValueOf(g, k));
        store.WriteText("Tumblor", "Gen", "Number", std::to_string(g));
        if (!store.Commit()) return 1;
    }
}
