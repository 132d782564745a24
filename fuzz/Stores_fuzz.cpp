// The six per-pupil stores with their field layouts, read by number and by order.
#include "core/PupilStores.h"
#include "FuzzFolder.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt;
    // A store and how many string fields and then integer fields each of its records is read with.
    struct Layout {
        const PupilStore& store;
        int texts;
        int integers;
    };
    static const Layout layouts[] = {{AvSvTextStore, 2, 0},     {AvSvChoiceStore, 0, 15}, {Grade12TextStore, 8, 0},
                                     {Grade12LockStore, 0, 8}, {Grade34TextStore, 3, 0}, {Grade34LockStore, 0, 3}};
    // Three pupils; the remaining fields keep their defaults.
    StudentList pupils;
    pupils.Count = 3;
    for (const Layout& layout : layouts) {
        fuzz::putInput(layout.store.path(), data, size);
        // The same input is read by number and by order.
        for (SlotRule rule : {SlotRule::ByNumber, SlotRule::ByOrder}) {
            PerPupil<QString> first;
            readStore(layout.store, pupils, rule, KeyCheck::Surname, [&](RecordReader& r, int slot) {
                QString text;
                // Only the last string survives, so every field is read but just one is kept.
                for (int i = 0; i < layout.texts; ++i)
                    text = r.string();
                for (int i = 0; i < layout.integers; ++i)
                    r.integer();
                // The slot is range-checked before it indexes the per-pupil array.
                if (slot >= 0 && slot < PupilSlots)
                    first[static_cast<std::size_t>(slot)] = text;
            });
        }
    }
    return 0;
}
