/*
 * Brings a resource folder in line with a content folder. The recipes, layouts and tables are
 * first gathered into one list of jobs, with the library learned before anything is expanded
 * against it. The jobs then run in parallel, and one whose fingerprint is in the ledger and whose
 * files still exist is skipped. Workers share no lock: each writes to the slot of its own index.
 * When they are done, stray files are swept away, and the new ledger is written last.
 */
#include "pack/packer.h"

#include <atomic>
#include <future>
#include <mutex>
#include <set>

#include "pack/expander.h"
#include "pack/products.h"

namespace pack {
namespace {

// The source serves the error messages, while the recipe is what is fingerprinted and run.
struct Job {
    fs::path source;
    Json recipe;
};
using Jobs = std::vector<Job>;

std::vector<fs::path> filesBelow(const fs::path& folder) {
    // A directory is walked in no set order; the set sorts the paths, so that files are learned
    // and jobs listed alike on each run.
    std::set<fs::path> files;
    if (!fs::exists(folder)) return {};
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    return {files.begin(), files.end()};
}

Json parse(const fs::path& file) {
    // The last two arguments make a syntax error throw and let the files contain comments.
    return Json::parse(readText(file), nullptr, true, true);
}

// Runs the work and puts the place before the message of what it throws. Nested calls build up a
// trail, such as "file: job: reason".
template <class Work>
void blaming(const std::string& place, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

// Workers draw the next index from a shared counter, so slow items do not hold up a fixed share of
// the rest. Each index is handed out once, and the work may write without a lock as long as it
// keeps to data of that index.
template <class Work>
void inParallel(std::size_t count, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency may return 0 when the number is unknown.
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index; (index = next++) < count;) work(index);
        }));
    }
    // get rethrows what a worker threw. The other futures, coming from std::async, wait for their
    // workers when destroyed, so the counter and the work captured by reference outlive them.
    for (auto& worker : workers) worker.get();
}

/// The expanded list under `key` of each file.
std::vector<Json> expandAll(const std::vector<fs::path>& files, const Expander& library, const char* key) {
    // Sized beforehand, so that no worker moves the elements of another, and the lists keep the
    // order of the files.
    std::vector<Json> lists(files.size());
    inParallel(files.size(), [&](std::size_t i) {
        blaming(files[i], [&] {
            const Json file = parse(files[i]);
            // Each file learns into an expander of its own, so the library shared by the workers
            // is not written to.
            Expander expander(&library);
            expander.learn(file);
            lists[i] = expander.expand(file.at(key));
        });
    });
    return lists;
}

void addRecipes(Jobs& jobs, const fs::path& folder, const Expander& library) {
    const auto files = filesBelow(folder);
    auto lists = expandAll(files, library, "make");
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (auto& recipe : lists[i]) jobs.push_back({files[i], std::move(recipe)});
    }
}

/// Layouts lie in a folder for each feature, but are all loaded from "res/ui/".
void addLayouts(Jobs& jobs, const fs::path& folder) {
    for (const auto& file : filesBelow(folder)) {
        // Only the name of the direct parent counts: "shop/templates/a.json" goes to
        // "res/ui/templates/a.json", but "templates/shop/a.json" to "res/ui/a.json".
        const std::string home =
            file.parent_path().filename() == "templates" ? "res/ui/templates/" : "res/ui/";
        blaming(file, [&] {
            jobs.push_back({file, {{"file", home + file.filename().string()}, {"data", parse(file)}}});
        });
    }
}

/// Every value of a table is shipped as a text.
void addTables(Jobs& jobs, const fs::path& folder, const Expander& library) {
    const auto files = filesBelow(folder);
    auto lists = expandAll(files, library, "rows");
    Json tables = Json::object();
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (auto& row : lists[i]) {
            for (auto& value : row) value = toText(value);
        }
        tables[files[i].stem().string()] = std::move(lists[i]);
    }
    // The tables together make one job, so a change in one of them makes the whole file anew. The
    // job's source is the folder, as no single file stands for it.
    jobs.push_back({folder, {{"file", "src/cfg/zh_cn/cfg.json"}, {"data", std::move(tables)}}});
}

// The library is learned first and by one thread; after that the workers of expandAll only read
// it. Layouts are taken as they are, without expansion.
Jobs collectJobs(const fs::path& content) {
    Expander library;
    for (const auto& file : filesBelow(content / "library"))
        blaming(file, [&] { library.learn(parse(file)); });
    Jobs jobs;
    for (const char* folder : {"art", "sounds", "data"}) addRecipes(jobs, content / folder, library);
    addLayouts(jobs, content / "layouts");
    addTables(jobs, content / "tables", library);
    return jobs;
}

void write(const Order& order, const std::string& name, std::string bytes) {
    // Encryption goes by the ending of the name. The fingerprint of the name, cut to 32 bits, goes
    // into the cipher too, so the result depends on the name that the file is stored under.
    if (order.textureKey && (name.ends_with(".png") || name.ends_with(".jpg"))) {
        bytes = ember::cipher::encrypt(std::move(bytes), *order.textureKey,
                                       static_cast<std::uint32_t>(fingerprint(name)));
    }
    writeText(order.resources / name, bytes);
}

/// Removes what no job made, and refuses a file that two jobs made.
void sweep(const Order& order, const Jobs& jobs, const std::vector<std::vector<std::string>>& outputs) {
    std::map<fs::path, fs::path> makers;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        for (const auto& name : outputs[i]) {
            // emplace keeps the first maker, so that the message can name both sources.
            const auto [first, isNew] = makers.emplace(order.resources / name, jobs[i].source);
            if (!isNew)
                throw std::runtime_error(name + " is made by " + first->second.string() + " and by " +
                                         jobs[i].source.string());
        }
    }
    // Only these two folders are swept; a ledger or other file directly in the resource folder
    // stays.
    for (const char* folder : {"res", "src"}) {
        if (!fs::exists(order.resources / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(order.resources / folder)) {
            // Paths are compared as they are spelled, which works because both sides start from
            // order.resources.
            if (entry.is_regular_file() && !makers.contains(entry.path())) fs::remove(entry.path());
        }
    }
}

} // namespace

Tally packContent(const Order& order) {
    // The ledger lists the files made by the fingerprint of their job. It is gone while they change.
    const Jobs jobs = collectJobs(order.content);
    const fs::path ledgerFile = order.resources / "ledger.json";
    // Text that does not parse gives a discarded value instead of an exception. Its contains
    // returns false, so the jobs are then made anew.
    const auto ledger = nlohmann::json::parse(readText(ledgerFile), nullptr, false);
    // The salt goes into each fingerprint, so a new tool or another texture key makes the old
    // ledger entries match nothing.
    const std::string salt = order.toolVersion + Json(order.textureKey.value_or(ember::cipher::Key{})).dump();
    // If the run fails later, no ledger is left to vouch for half-finished files, and the next run
    // starts over.
    fs::remove(ledgerFile);

    std::vector<std::string> prints(jobs.size());
    std::vector<std::vector<std::string>> outputs(jobs.size());
    std::atomic<std::size_t> made = 0;
    inParallel(jobs.size(), [&](std::size_t i) {
        prints[i] = std::to_string(fingerprint(salt + jobs[i].recipe.dump()));
        if (ledger.contains(prints[i])) outputs[i] = ledger[prints[i]];
        const auto exists = [&](const std::string& name) { return fs::exists(order.resources / name); };
        // Only the presence of the files is tested, not their content. A job that lists no files
        // is run each time.
        if (!outputs[i].empty() && std::ranges::all_of(outputs[i], exists)) return;
        // The names are appended below; old ones left here would appear twice, and sweep would
        // refuse them as made by two jobs.
        outputs[i].clear();
        ++made;
        blaming(jobs[i].source, [&] {
            blaming(jobName(jobs[i].recipe), [&] {
                // The name is recorded first, and write gets the recorded copy while the bytes are
                // moved out of the map.
                for (auto& [name, bytes] : runJob(jobs[i].recipe))
                    write(order, outputs[i].emplace_back(name), std::move(bytes));
            });
        });
    });
    // Needs the outputs of each job, so it must wait for the workers. If it throws, the ledger
    // stays unwritten.
    sweep(order, jobs, outputs);

    nlohmann::json updated;
    // Only the present jobs are listed, so entries of recipes that are gone drop out.
    for (std::size_t i = 0; i < jobs.size(); ++i) updated[prints[i]] = outputs[i];
    writeText(ledgerFile, updated.dump());
    return {made, jobs.size() - made};
}

} // namespace pack
