// The page of the web edition. The report is read from the player's disk into
// the memory of this page and worked out by zolmark-report built to
// WebAssembly (zolmark-core.js), run here as the command line runs it: --json
// for the pages, the check and the figures, --explain for Why?, --compare for
// Changes and --csv for the CSV files. Nothing is sent anywhere.
"use strict";

const REPORT = "/work/report.txt";
const EARLIER = "/work/earlier.txt";
const CSV_DIR = "/work/csv";

const state = { core: null, turn: null, reportName: "", earlierLoaded: false };
const $ = (id) => document.getElementById(id);

// --- the core -------------------------------------------------------------

// The bytes a run writes to one of its streams. They are kept as bytes and
// read as UTF-8 once: the --json of 30,000 cities has 2.6 million lines, and
// handing them over line by line took seconds.
class StreamBytes {
  constructor() { this.bytes = new Uint8Array(1 << 16); this.length = 0; }

  push(byte) {
    if (this.length === this.bytes.length) {
      const larger = new Uint8Array(this.bytes.length * 2);
      larger.set(this.bytes);
      this.bytes = larger;
    }
    this.bytes[this.length++] = byte;
  }

  text() { return new TextDecoder().decode(this.bytes.subarray(0, this.length)); }
}

// Runs zolmark-report with `args`; its standard output, standard error and
// exit status.
function runCore(args) {
  const out = new StreamBytes(), err = new StreamBytes();
  state.capture = { out, err };
  let status = 0;
  try {
    status = state.core.callMain(args);
  } catch (e) {
    if (typeof e === "object" && e && "status" in e) status = e.status;
    else throw e;
  } finally {
    state.capture = null;
  }
  return { out: out.text(), err: err.text(), status };
}

function airArgs() {
  return ["--air-factory-production", $("air-points").value];
}

// The core's own message, without the program's name before it.
function messageOf(run) {
  return run.err.replace(/^zolmark-report: /gm, "").replace(/\n$/, "");
}

// --- tables ---------------------------------------------------------------

// A table shows its rows a part at a time. Laid out whole, a page of 30,000
// cities keeps the browser busy for seconds, and adding rows a few at a time
// does not help, as every row added lays the whole table out again; a part
// of PART_ROWS rows takes milliseconds. Sorting and the filters work on all
// the rows; the part shown is then the first one.
const PART_ROWS = 500;

// A number shown in a cell, for sorting; NaN when the cell holds none.
function numberIn(text) {
  const t = text.trim().replace(/%|\(|\)/g, "");
  return t !== "" && /^[-+]?\d+$/.test(t) ? Number(t) : NaN;
}

const HTML_ESCAPES = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

// Text for the page's markup. A report's texts are the player's, not markup.
function escapeHtml(text) {
  return String(text).replace(/[&<>"']/g, (c) => HTML_ESCAPES[c]);
}

// A table of grid rows (row 0 the headings): every heading a button that
// sorts by its column, Why? buttons and chosen rows answered by the table
// itself. `rowOf(cells, index)` says what a body row carries besides its
// cells: { city, tabIndex, title, why: { what, label } }, each optional;
// `choose(index)` answers a body row clicked or chosen with Enter or Space.
class TableView {
  constructor(table, rows, caption, rowOf, choose) {
    this.table = table;
    this.rows = rows;
    this.rowOf = rowOf || (() => ({}));
    this.choose = choose;
    this.keep = () => true;
    this.sorted = { column: -1, order: "none" };
    this.part = 0;
    table.textContent = "";
    if (caption) table.createCaption().textContent = caption;
    this.fillHead(rows[0] || []);
    this.body = table.createTBody();
    this.pager = pagerOf(table, caption, (part) => this.showPart(part));
    table.onclick = (e) => this.clicked(e);
    table.onkeydown = (e) => this.keyed(e);
    this.refresh();
  }

  fillHead(headings) {
    const head = this.table.createTHead().insertRow();
    headings.forEach((heading, column) => {
      const th = document.createElement("th");
      th.scope = "col";
      const sort = document.createElement("button");
      sort.type = "button";
      sort.className = "sort";
      sort.dataset.column = String(column);
      sort.textContent = heading;
      sort.title = "Sort by " + heading.trim();
      th.appendChild(sort);
      head.appendChild(th);
    });
  }

  // The body rows (their indices in `rows`) that the filter keeps, in the
  // report's order or sorted by a column: numbers as numbers, then text.
  order() {
    const kept = [];
    for (let i = 1; i < this.rows.length; i++) if (this.keep(this.rows[i])) kept.push(i);
    const { column, order } = this.sorted;
    if (order === "none") return kept;
    const text = (i) => (this.rows[i][column] || "").trim();
    const number = new Map(kept.map((i) => [i, numberIn(text(i))]));
    kept.sort((a, b) => {
      const na = number.get(a), nb = number.get(b);
      const c = !isNaN(na) && !isNaN(nb) ? na - nb : text(a).localeCompare(text(b));
      return (order === "descending" ? -c : c) || a - b;
    });
    return kept;
  }

  // Shows the first part again, after the rows kept or their order changed.
  refresh() {
    this.shown = this.order();
    this.showPart(0);
  }

  parts() { return Math.max(1, Math.ceil(this.shown.length / PART_ROWS)); }

  showPart(part) {
    this.part = Math.min(Math.max(part, 0), this.parts() - 1);
    const from = this.part * PART_ROWS;
    const rows = this.shown.slice(from, from + PART_ROWS);
    this.body.innerHTML = rows.map((index) => this.rowHtml(index)).join("");
    rows.forEach((index, k) => keepUnmarkedText(this.body.rows[k], this.rows[index]));
    this.pager.show(this.part, this.parts(), from, rows.length, this.shown.length);
  }

  rowHtml(index) {
    const cells = this.rows[index];
    const extra = this.rowOf(cells, index);
    let attributes = ` data-row="${index}"`;
    if (extra.city) attributes += ` data-city="${escapeHtml(extra.city)}"`;
    if (extra.tabIndex !== undefined) attributes += ` tabindex="${extra.tabIndex}"`;
    if (extra.title) attributes += ` title="${escapeHtml(extra.title)}"`;
    const last = cells.length - 1;
    const why = extra.why ? `<button type="button" class="why" data-what="${escapeHtml(extra.why.what)}"`
      + ` aria-label="${escapeHtml("Why? " + extra.why.label)}">Why?</button>` : "";
    return `<tr${attributes}>` + cells.map((cell, column) => {
      const text = escapeHtml(cell) + (column === last ? why : "");
      return column === 0 ? `<th scope="row">${text}</th>` : `<td>${text}</td>`;
    }).join("") + "</tr>";
  }

  // The row of `index`, its part shown; null when the filter leaves it out.
  rowElement(index) {
    const position = this.shown.indexOf(index);
    if (position < 0) return null;
    this.showPart(Math.floor(position / PART_ROWS));
    return this.body.rows[position % PART_ROWS];
  }

  // Sorts by a column; again to reverse. The report's own order comes back
  // through a third click.
  sortBy(column) {
    const now = this.sorted.column === column ? this.sorted.order : "none";
    const order = now === "none" ? "ascending" : now === "ascending" ? "descending" : "none";
    this.sorted = { column, order };
    Array.from(this.table.tHead.rows[0].cells).forEach((th, c) => {
      if (c === column && order !== "none") th.setAttribute("aria-sort", order);
      else th.removeAttribute("aria-sort");
    });
    this.refresh();
  }

  filter(keep) {
    this.keep = keep;
    this.refresh();
  }

  clicked(e) {
    const button = e.target.closest("button");
    if (button && button.classList.contains("why")) return explain(button.dataset.what);
    if (button && button.classList.contains("sort")) return this.sortBy(Number(button.dataset.column));
    const tr = e.target.closest("tbody tr");
    if (!button && tr && this.choose) this.choose(Number(tr.dataset.row));
  }

  keyed(e) {
    const tr = e.target.closest("tbody tr");
    if (!this.choose || e.target !== tr || (e.key !== "Enter" && e.key !== " ")) return;
    e.preventDefault();
    this.choose(Number(tr.dataset.row));
  }
}

// The markup cannot carry a NUL, which a damaged report's line may hold: such
// a row's cells get their texts directly.
function keepUnmarkedText(tr, cells) {
  cells.forEach((cell, column) => {
    if (!cell.includes("\0")) return;
    const td = tr.cells[column];
    const why = td.querySelector("button.why");
    td.textContent = cell;
    if (why) td.appendChild(why);
  });
}

// The buttons that go from part to part of a table, before it; hidden while
// the table has one part.
function pagerOf(table, caption, showPart) {
  let pager = document.getElementById(table.id + "-parts");
  if (!pager) {
    pager = document.createElement("div");
    pager.id = table.id + "-parts";
    pager.className = "parts";
    pager.setAttribute("role", "group");
    pager.innerHTML = `<button type="button" data-go="first">First</button>`
      + `<button type="button" data-go="previous">Previous</button>`
      + `<span role="status"></span>`
      + `<button type="button" data-go="next">Next</button>`
      + `<button type="button" data-go="last">Last</button>`;
    table.before(pager);
  }
  pager.setAttribute("aria-label", "Rows of " + (caption || "the table"));
  let at = 0, count = 1;
  pager.onclick = (e) => {
    const go = e.target.closest("button") && e.target.closest("button").dataset.go;
    const to = { first: 0, previous: at - 1, next: at + 1, last: count - 1 }[go];
    if (to !== undefined) showPart(to);
  };
  return {
    show(part, parts, from, rows, total) {
      at = part;
      count = parts;
      pager.hidden = parts === 1;
      pager.querySelector("span").textContent = total === 0 ? "No rows" : `Rows ${from + 1} to ${from + rows} of ${total}`;
      pager.querySelector('[data-go="first"]').disabled = pager.querySelector('[data-go="previous"]').disabled = part === 0;
      pager.querySelector('[data-go="next"]').disabled = pager.querySelector('[data-go="last"]').disabled = part === parts - 1;
    },
  };
}

// --- Why? -----------------------------------------------------------------

function explain(what) {
  const run = runCore([...airArgs(), "--explain", what, REPORT]);
  $("why-text").textContent = run.status === 0 ? run.out : messageOf(run);
  $("why").hidden = false;
  $("why-text").focus();
}

// A Why? button on the rows of a resource table that has a first cell, for
// the figure `prefix` + the resource.
function resourceWhy(prefix, what) {
  if (!prefix) return null;
  return (cells) => {
    const r = cells[0].trim();
    return r ? { why: { what: prefix + r, label: r + " " + what } } : {};
  };
}

// --- the pages ------------------------------------------------------------

function trimmed(text) { return text.replace(/\s+$/, ""); }

// The city of a page row, by the row's first cell (the 17-character name).
function cityNameOfRow(cells) { return trimmed(cells[0] || "").trim(); }

// The filter presets of a city page, as the desktop has them.
function presets(page) {
  const list = [{ caption: "All cities", keep: () => true }];
  if (page === 1) list.push({ caption: "BUILD not 0", keep: (cells) => cells[3].trim() !== "" && cells[3].trim() !== "0" });
  if (page === 2) {
    list.push({ caption: "Can raise IMDL", keep: (cells) => cells[4].trim() === "IMDL" });
    list.push({ caption: "Can raise ADL", keep: (cells) => ["IMDL", "ADL"].includes(cells[4].trim()) });
  }
  state.turn.networks.forEach((network, n) => {
    const names = state.members[n + 1] || new Set();
    list.push({ caption: "In network " + network.name, keep: (cells) => names.has(cityNameOfRow(cells)) });
  });
  return list;
}

// A row without a city (a heading or a total) stays while only a preset
// filters; the name filter keeps only the cities it names.
function applyFilter(page) {
  if (!state.views) return; // no report open yet
  const chosen = state.presets[page][Number($("filter-" + page).value) || 0];
  const part = $("name-" + page).value.trim().toLowerCase();
  state.views[page].filter((cells) => {
    const name = cityNameOfRow(cells);
    return (name === "" || chosen.keep(cells)) && (part === "" || name.toLowerCase().includes(part));
  });
}

function fillFilter(page) {
  const select = $("filter-" + page);
  select.textContent = "";
  state.presets[page] = presets(page);
  state.presets[page].forEach((p, i) => select.add(new Option(p.caption, String(i))));
  $("name-" + page).value = "";
}

function cityRow(cells) {
  const name = cityNameOfRow(cells);
  return name === "" ? {} : { city: name, tabIndex: -1, why: { what: name, label: name } };
}

function showNetwork(n) {
  const network = state.turn.networks[n];
  const grids = network || state.turn.grids;
  const prefix = network && `network.${network.name}.`;
  new TableView($("StringGrid6"), grids.StringGrid6, "Stock", resourceWhy(prefix && prefix + "stock.", "stock"));
  new TableView($("StringGrid7"), grids.StringGrid7, "Balance", resourceWhy(prefix && prefix + "result.", "result"));
  new TableView($("StringGrid8"), grids.StringGrid8, "Factories",
                resourceWhy(prefix && prefix + "factory_production.", "factory production"));
}

function showPages(turn) {
  state.turn = turn;
  state.presets = {};
  // The member cities of each network (numbered from 1), for the filters.
  state.members = {};
  for (const m of (turn.data && turn.data["network-members"]) || []) {
    (state.members[m.network] = state.members[m.network] || new Set()).add(m.city);
  }
  $("caption").textContent = turn.caption;
  document.title = turn.caption;
  for (const [id, text] of Object.entries(turn.labels)) if ($(id)) $(id).textContent = text;
  state.views = {
    1: new TableView($("StringGrid1"), turn.grids.StringGrid1, "Partisans and security", cityRow),
    2: new TableView($("StringGrid2"), turn.grids.StringGrid2, "IMDL and ADL", cityRow),
  };
  [1, 2].forEach(fillFilter);
  new TableView($("StringGrid3"), turn.grids.StringGrid3, "Factories",
                resourceWhy("national.factory_production.", "factory production"));
  new TableView($("StringGrid4"), turn.grids.StringGrid4, "Stock", resourceWhy("national.stock.", "stock"));
  new TableView($("StringGrid5"), turn.grids.StringGrid5, "Balance", resourceWhy("national.result.", "result"));
  $("Memo3").textContent = turn.memo3.map(trimmed).join("\n");
  const combo = $("ComboBox1");
  combo.textContent = "";
  turn.networks.forEach((network, n) => combo.add(new Option(network.name, String(n))));
  showNetwork(0);
  showFindings(turn.findings || []);
  document.querySelectorAll("#downloads button").forEach((b) => { b.disabled = false; });
}

// --- the report check -------------------------------------------------------

function showFindings(findings) {
  const errors = findings.filter((f) => f.severity === "error").length;
  $("check-summary").textContent = findings.length === 0 ? "The report check found nothing."
    : `${findings.length} finding${findings.length === 1 ? "" : "s"}, ${errors} error${errors === 1 ? "" : "s"}. Choose one to go to its city.`;
  const rows = [["Line", "Column", "Severity", "City", "Message"]]
    .concat(findings.map((f) => [String(f.line), String(f.column), f.severity, f.city || "", f.message]));
  new TableView($("findings"), rows, "Findings", (cells, index) => ({ tabIndex: 0, title: findings[index - 1].text || "" }),
                (index) => goToCity(findings[index - 1].city));
}

// Shows the city's row on the first page that lists it.
function goToCity(city) {
  if (!city) return;
  for (const [page, tab] of [[1, "tab-partisans"], [2, "tab-imdladl"]]) {
    const index = state.turn.grids["StringGrid" + page].findIndex((cells, i) => i > 0 && cityNameOfRow(cells) === city);
    if (index < 0) continue;
    $("filter-" + page).value = "0";
    $("name-" + page).value = "";
    applyFilter(page);
    const tr = state.views[page].rowElement(index);
    selectTab($(tab));
    document.querySelectorAll("tr.found").forEach((r) => r.classList.remove("found"));
    tr.classList.add("found");
    tr.focus();
    tr.scrollIntoView({ block: "center" });
    return;
  }
  selectTab($("tab-aicmap"));
  $("status").textContent = city + " is on no city page";
}

// --- tabs -------------------------------------------------------------------

function selectTab(tab) {
  document.querySelectorAll('[role="tab"]').forEach((t) => {
    const on = t === tab;
    t.setAttribute("aria-selected", String(on));
    t.tabIndex = on ? 0 : -1;
    $(t.getAttribute("aria-controls")).hidden = !on;
  });
}

function tabKeys(e) {
  const tabs = Array.from(document.querySelectorAll('[role="tab"]'));
  const at = tabs.indexOf(document.activeElement);
  if (at < 0) return;
  const next = e.key === "ArrowRight" ? (at + 1) % tabs.length : e.key === "ArrowLeft" ? (at + tabs.length - 1) % tabs.length : -1;
  if (next < 0) return;
  e.preventDefault();
  tabs[next].focus();
  selectTab(tabs[next]);
}

// --- files ------------------------------------------------------------------

async function openReport(file) {
  $("message").textContent = "";
  $("status").textContent = "Working out " + file.name + " ...";
  const started = performance.now();
  const bytes = new Uint8Array(await file.arrayBuffer());
  state.core.FS.writeFile(REPORT, bytes);
  // The status is drawn before the core's run, which holds the page until
  // it ends (under 2 s for 30,000 cities).
  await new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn, 0)));
  const run = runCore([...airArgs(), "--json", REPORT]);
  if (run.status !== 0) {
    $("message").textContent = messageOf(run).replaceAll(REPORT, file.name);
    $("status").textContent = "";
    return;
  }
  state.reportName = file.name;
  state.reportFile = file;
  state.json = run.out;
  showPages(JSON.parse(run.out));
  if (state.earlierLoaded) compare();
  // The time from the file to the pages, once they are laid out.
  await new Promise((shown) => requestAnimationFrame(() => setTimeout(shown, 0)));
  const ms = Math.round(performance.now() - started);
  $("status").textContent = `${file.name}: pages shown in ${ms} ms`;
  document.body.dataset.loadMs = String(ms);
  document.body.dataset.loaded = file.name;
  for (const w of state.turn.warnings) $("message").textContent += w + "\n";
}

async function openEarlier(file) {
  state.core.FS.writeFile(EARLIER, new Uint8Array(await file.arrayBuffer()));
  state.earlierLoaded = true;
  state.earlierName = file.name;
  if (state.turn) compare();
}

function compare() {
  const run = runCore([...airArgs(), "--compare", EARLIER, REPORT]);
  $("changes").textContent = run.status === 0 ? run.out
    : messageOf(run).replaceAll(EARLIER, state.earlierName).replaceAll(REPORT, state.reportName);
}

function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

function baseName() { return state.reportName.replace(/\.[^.]*$/, "") || "report"; }

// One of the CSV files of --csv; one file a click, as a browser asks before a
// page downloads several at once.
function downloadCsv(name) {
  const run = runCore([...airArgs(), "--csv", CSV_DIR, REPORT]);
  if (run.status !== 0) { $("message").textContent = messageOf(run); return; }
  download(baseName() + "-" + name, state.core.FS.readFile(CSV_DIR + "/" + name), "text/csv");
}

// --- start ------------------------------------------------------------------

function wire() {
  $("report-file").addEventListener("change", (e) => { if (e.target.files[0]) openReport(e.target.files[0]); });
  $("earlier-file").addEventListener("change", (e) => { if (e.target.files[0]) openEarlier(e.target.files[0]); });
  const drop = $("drop");
  drop.addEventListener("dragover", (e) => { e.preventDefault(); drop.classList.add("over"); });
  drop.addEventListener("dragleave", () => drop.classList.remove("over"));
  drop.addEventListener("drop", (e) => {
    e.preventDefault();
    drop.classList.remove("over");
    if (e.dataTransfer.files[0]) openReport(e.dataTransfer.files[0]);
  });
  document.querySelectorAll('[role="tab"]').forEach((t) => t.addEventListener("click", () => selectTab(t)));
  $("tabs").addEventListener("keydown", tabKeys);
  [1, 2].forEach((page) => {
    $("filter-" + page).addEventListener("change", () => applyFilter(page));
    $("name-" + page).addEventListener("input", () => applyFilter(page));
  });
  $("ComboBox1").addEventListener("change", (e) => showNetwork(Number(e.target.value)));
  $("why-close").addEventListener("click", () => { $("why").hidden = true; });
  $("download-json").addEventListener("click", () => download(baseName() + ".json", state.json, "application/json"));
  document.querySelectorAll("#downloads button[data-csv]").forEach((b) => b.addEventListener("click", () => downloadCsv(b.dataset.csv)));
  // The report open again, however it came: chosen or dropped.
  $("air-points").addEventListener("change", () => { if (state.reportFile) openReport(state.reportFile); });
}

// The core's standard output and error go, byte by byte, to the run that is
// going on.
ZolmarkCore({
  noInitialRun: true,
  stdout: (byte) => { if (state.capture && byte !== null) state.capture.out.push(byte); },
  stderr: (byte) => { if (state.capture && byte !== null) state.capture.err.push(byte); },
}).then((core) => {
  state.core = core;
  core.FS.mkdir("/work");
  core.FS.chdir("/work");
  wire();
  document.body.dataset.ready = "yes";
  $("status").textContent = "Ready: choose a report.";
});
