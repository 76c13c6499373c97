// Draws the farm's forms in parallel and packs them into atlases no larger than 2048 x 2048.
#include "farm.hpp"
#include "farm_npcs.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>

namespace artgen::farm {

namespace {

// Turns the farm's table rows into finished atlases. Rows are first reduced to one job per
// distinct res, then forms, sites and quest-givers are drawn side by side into vectors that
// already have their final size. Packing follows on the calling thread: forms are split over
// numbered atlases, while the small pieces share Farm/Props. Idle pieces must be in that atlas
// before the bounds of forms with solid pieces can be widened, and it is handed over after that. A
// last pass measures every atlas and throws if one is too tall.
constexpr int kAtlasMax = 2048;
constexpr int kPadding = 2;  // as the atlas packer leaves between sprites

// Runs the jobs on a few threads; each job writes only its own slot.
void parallel(size_t n, const std::function<void(size_t)>& job) {
  // hardware_concurrency may return 0 when the count is unknown, so the clamp keeps at least one
  // worker.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // The atomic increment gives each index to one thread, so the jobs need no lock.
      for (size_t i; (i = next++) < n;) {
        try {
          job(i);
        } catch (...) {
          // An exception leaving a thread would end the program, so it is kept for the caller. The
          // exchange lets just the first failing thread write it; the other jobs still run, and
          // the joins come before it is read.
          if (!failed.exchange(true)) failure = std::current_exception();
        }
      }
    });
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

// The height the atlas packer will need for these sprites (the same shelf rule).
int packedHeight(std::vector<std::pair<int, int>> sizes) {
  // Tallest first, so the first sprite of a shelf sets its height. Sorting works on the function's
  // own copy, and the caller's order stays.
  std::stable_sort(sizes.begin(), sizes.end(), [](auto& a, auto& b) { return a.second > b.second; });
  int x = kPadding, y = kPadding, shelf = 0;
  for (const auto& [w, h] : sizes) {
    if (x + w + kPadding > kAtlasMax) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    x += w + kPadding;
    shelf = std::max(shelf, h);
  }
  // Rounds up to a multiple of 4: a single sprite 50 high needs 2 + 50 + 2 = 54, which becomes 56.
  return (y + shelf + kPadding + 3) / 4 * 4;
}

// If two families list the same oid, the later one replaces the earlier.
std::map<int, Kind> recipes() {
  std::map<int, Kind> all;
  for (const auto& family :
       {kindsFarmyard, kindsBarns, kindsPens, kindsStalls, kindsFields, kindsCrafts, kindsVillage, kindsCivic,
        kindsWater, kindsPark, kindsWonders, kindsWonders2, kindsWonders3, kindsEvents, kindsPetHouses})
    for (const Kind& k : family()) all[k.oid] = k;
  return all;
}

// Width grows evenly from lo to hi: rank 2 of 3 between 100 and 160 gives t = 0.5 and W = 130. The
// seed comes from the name, so it doesn't depend on which thread draws the form or when.
Drawn drawForm(const Kind& kind, const std::string& name, int rank, int count) {
  const double t = count > 1 ? double(rank - 1) / (count - 1) : 1.0;
  const double W = kind.lo + (kind.hi - kind.lo) * t;
  Canvas canvas(W * 0.8 + 16, W * 0.9 + 16, W * kind.tall + 40, 26, hashName(name));
  Ctx k{canvas, rank, count, W, hashName(name)};
  kind.draw(k);
  return {name, canvas.finish(), std::move(k.idles), k.flat, ""};
}

}  // namespace

FarmArt makeFarm(const Tables& tables) {
  FarmArt art;
  art.rows = tables.rows;
  const std::map<int, Kind> kinds = recipes();
  // One form per distinct res; its rank among the forms of its object decides how grand it is.
  struct Job {
    Kind kind;
    std::string res;
    int rank, count;
  };
  std::map<int, std::set<int>> stepsOf;
  for (const Row& r : tables.rows) stepsOf[r.oid].insert(r.step);
  std::vector<Job> jobs;
  std::set<std::string> seen, sites, npcs;
  for (const Row& r : tables.rows) {
    // Sites and quest-givers are gathered before the duplicate test, because a row that repeats a
    // res may still name new ones.
    if (!r.resPlant.empty()) sites.insert(r.resPlant);
    if (!r.resCharacter.empty()) npcs.insert(r.resCharacter);
    if (!seen.insert(r.res).second) continue;
    const auto& steps = stepsOf[r.oid];
    // Rank is the place among the object's distinct steps, not the step number: with steps 1, 3
    // and 7, step 3 is rank 2 of 3.
    const int rank = int(std::distance(steps.begin(), steps.find(r.step))) + 1;
    auto it = kinds.find(r.oid);
    if (it == kinds.end())
      std::fprintf(stderr, "artgen: no drawing for farm object %d; %s is a plain cottage\n", r.oid, r.res.c_str());
    jobs.push_back(
        {it != kinds.end() ? it->second : Kind{r.oid, 100, 160, 1.3, drawFallback}, r.res, rank, int(steps.size())});
  }
  const std::vector<std::string> siteNames(sites.begin(), sites.end()), npcNames(npcs.begin(), npcs.end());
  art.forms.resize(jobs.size());
  // One slot more than the names, for the signboard. All three vectors get their size before the
  // threads start, since growing one later would move slots being written.
  art.sites.resize(siteNames.size() + 1);
  art.npcs.resize(npcNames.size());
  const size_t nForms = jobs.size(), nSites = art.sites.size();
  parallel(nForms + nSites + npcNames.size(), [&](size_t i) {
    if (i < nForms) {
      art.forms[i] = drawForm(jobs[i].kind, jobs[i].res, jobs[i].rank, jobs[i].count);
    } else if (i < nForms + nSites) {
      // With 10 forms and 3 site names, index 13 gives s = 3, the signboard, and index 14 is the
      // first quest-giver.
      const size_t s = i - nForms;
      art.sites[s] = s < siteNames.size() ? Drawn{siteNames[s], drawSite(siteNames[s]), {}, false, "Farm/Props"}
                                          : Drawn{"farm_signboard", drawSignBoard(), {}, false, "Farm/Props"};
    } else {
      const std::string& n = npcNames[i - nForms - nSites];
      art.npcs[i - nForms - nSites] = Drawn{n, drawNpc(n), {}, false, "Farm/Props"};
    }
  });

  // Forms fill atlases in table order, a new atlas whenever the next would pass the limit.
  std::vector<std::vector<size_t>> groups(1);
  std::vector<std::pair<int, int>> sizes;
  for (size_t i = 0; i < art.forms.size(); ++i) {
    const Image& img = art.forms[i].art.image;
    sizes.push_back({img.width(), img.height()});
    // The whole group is measured again with the new form. The empty test keeps a form that is too
    // tall by itself from leaving an empty atlas behind; the check at the end rejects it.
    if (packedHeight(sizes) > kAtlasMax && !groups.back().empty()) {
      groups.emplace_back();
      sizes = {{img.width(), img.height()}};
    }
    groups.back().push_back(i);
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    Atlas atlas("Farm/Objects" + std::to_string(g + 1), kPx);
    for (size_t i : groups[g]) {
      Drawn& d = art.forms[i];
      d.atlas = atlas.resourcePath();
      atlas.add(d.name, std::move(d.art.image), {}, d.art.pivotX, d.art.pivotY);
      // The picture now belongs to the atlas; a 1 x 1 image takes its place, while the pivot and
      // bounds stay in the form.
      d.art.image = Image(1, 1);
    }
    art.atlases.push_back(std::move(atlas));
  }
  Atlas props("Farm/Props", kPx);
  for (auto* list : {&art.sites, &art.npcs})
    for (Drawn& d : *list) {
      props.add(d.name, std::move(d.art.image), {}, d.art.pivotX, d.art.pivotY);
      d.art.image = Image(1, 1);
    }
  std::set<std::string> idles;
  for (const Drawn& d : art.forms)
    for (const IdleSpot& s : d.idles) idles.insert(idleSprite(s.kind));
  std::map<Idle, std::pair<double, double>> pieceSize;  // farm units
  for (Idle kind : {Idle::Smoke, Idle::Sails, Idle::GoldSails, Idle::Flag, Idle::Pennant, Idle::WaterWheel,
                    Idle::Sparkle, Idle::Spray, Idle::Glow, Idle::Bee, Idle::Ferris, Idle::Balloon}) {
    if (!idles.count(idleSprite(kind))) continue;
    IdleArt a = drawIdle(kind);
    // The size must be read before the next line moves the image away.
    pieceSize[kind] = {a.image.width() / kPx, a.image.height() / kPx};
    props.add(a.sprite, std::move(a.image), {}, a.pivotX, a.pivotY);
  }
  // Sails and wheels are the object too: its collider and label reach over them.
  for (Drawn& d : art.forms)
    for (const IdleSpot& s : d.idles) {
      if (!idleIsSolid(s.kind)) continue;
      const Sprite* piece = props.find(idleSprite(s.kind));
      const auto [w, h] = pieceSize.at(s.kind);
      // Spots count y downwards but bounds count it upwards, hence the minus. A 40 x 40 piece at
      // (10, -80) with centred pivot and scale 1.5 covers x -20 to 40 and y 50 to 110.
      const double x0 = s.at.x - piece->pivotX * w * s.scale, y0 = -s.at.y - piece->pivotY * h * s.scale;
      d.art.x0 = std::min(d.art.x0, x0), d.art.x1 = std::max(d.art.x1, x0 + w * s.scale);
      d.art.y0 = std::min(d.art.y0, y0), d.art.y1 = std::max(d.art.y1, y0 + h * s.scale);
    }
  art.atlases.push_back(std::move(props));
  art.atlases.push_back(makeOverlay());
  art.atlases.push_back(makeNpcAtlas());
  art.atlases.push_back(makeNpcBubbleAtlas());
  for (const Atlas& a : art.atlases) {
    std::vector<std::pair<int, int>> all;
    for (const Sprite& s : a.sprites()) all.push_back({s.image.width(), s.image.height()});
    if (packedHeight(all) > kAtlasMax) throw std::logic_error(a.resourcePath() + " would pass 2048 pixels");
  }
  return art;
}

}  // namespace artgen::farm
