/*
 * Answers the two ticket requests from one shared State, locking its mutex for each reply so that
 * a test can change the replies between requests.
 */
#include "peers/TicketScripts.h"

namespace peers::tickets {

std::string State::Grant(const HttpPeer& http) {
    std::lock_guard<std::mutex> hold(lock);
    if (!grantReply.empty()) return grantReply;
    return "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\"><html><head><title>201 Created</title></head>"
           "<body><h1>TGT Created</h1><form action=\"" +
           http.Url("/v1/tickets/" + tgtId) +
           "\" method=\"POST\">Service:<input type=\"text\" name=\"service\" value=\"\"><br>"
           "<input type=\"submit\" value=\"Submit\"></form></body></html>";
}

void Serve(HttpPeer& http, std::shared_ptr<State> state) {
    http.OnRequest("/v1/tickets", [&http, state](const HttpPeer::Request&) {
        return HttpPeer::Reply{201, state->Grant(http), "text/html"};
    });
    // The second route's path is fixed here: a tgtId changed after Serve shows up in the form's
    // action but has no route, so set it first.
    std::string id;
    {
        std::lock_guard<std::mutex> hold(state->lock);
        id = state->tgtId;
    }
    http.OnRequest("/v1/tickets/" + id, [state](const HttpPeer::Request&) {
        std::lock_guard<std::mutex> hold(state->lock);
        return HttpPeer::Reply{200, state->serviceTicket, "text/plain"};
    });
}

}  // namespace peers::tickets
