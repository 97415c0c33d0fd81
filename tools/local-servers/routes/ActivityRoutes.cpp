// The tasks, activities and gifts: the city start's queries and the claims and the hand-in,
// answered by the shared scripts (peers/ActivityScripts.h) from the world's state, kept for the
// run.
#include "RouteKit.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

void ActivityRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto state = std::make_shared<peers::activity::State>(s->world.activity);
    state->startedAt = std::chrono::steady_clock::now();
    for (peers::activity::Task& task : state->tasks) task.kept = s->tables.taskType && s->tables.taskType(task.no) == 7;
    for (peers::activity::Answer& a : peers::activity::Answers(state))
        routes.push_back({a.request, "activities", std::move(a.newRequest), std::move(a.replies)});
}

}  // namespace localservers
