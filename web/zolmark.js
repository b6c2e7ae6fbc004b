// The page of the web edition. The report is read from the player's disk into
// the memory of this page and worked out by zolmark-report built to
// WebAssembly (zolmark-core.js), run here as the command line runs it: --json
// for the pages, the check and the figures, --explain for Why?, --compare for
// Changes and --csv for the CSV files. Nothing is sent anywhere.
"use strict";

const REPORT = "/work/report.txt";
const EARLIER = "/work/earlier.txt";
const CSV_DIR = "/work/csv";
const CSV_FILES = ["cities.csv", "national.csv", "networks.csv", "network-members.csv"];

const state = { core: null, turn: null, reportName: "", earlierLoaded: false };
const $ = (id) => document.getElementById(id);

// --- the core -------------------------------------------------------------

// Runs zolmark-report with `args`; its standard output, standard error and
// exit status.
function runCore(args) {
  const out = [], err = [];
  state.capture = { out, err };
  let status = 0;
  try {
    status = state.core.callMain(args);
  } catch (e) {
    if (typeof e === "object" && e && "status" in e) status = e.status;
    else throw e;
  }
  return { out: out.join("\n"), err: err.join("\n"), status };
}

function airArgs() {
  return ["--air-factory-production", $("air-points").value];
}

// The core's own message, without the program's name before it.
function messageOf(run) {
  return run.err.replace(/^zolmark-report: /gm, "");
}

// --- tables ---------------------------------------------------------------

// A number shown in a cell, for sorting; NaN when the cell holds none.
function numberIn(text) {
  const t = text.trim().replace(/%|\(|\)/g, "");
  return t !== "" && /^[-+]?\d+$/.test(t) ? Number(t) : NaN;
}

// Fills a table from grid rows (row 0 the headings), every heading a button
// that sorts by its column. `rowOf` may add to each body row.
function fillTable(table, rows, caption, rowOf) {
  table.textContent = "";
  if (caption) table.createCaption().textContent = caption;
  const head = table.createTHead().insertRow();
  const body = table.createTBody();
  (rows[0] || []).forEach((heading, column) => {
    const th = document.createElement("th");
    th.scope = "col";
    const sort = document.createElement("button");
    sort.type = "button";
    sort.textContent = heading;
    sort.title = "Sort by " + heading.trim();
    sort.addEventListener("click", () => sortBy(table, column, th));
    th.appendChild(sort);
    head.appendChild(th);
  });
  rows.slice(1).forEach((cells, index) => {
    const tr = body.insertRow();
    tr.dataset.row = String(index + 1);
    cells.forEach((cell, column) => {
      const td = document.createElement(column === 0 ? "th" : "td");
      if (column === 0) td.scope = "row";
      td.textContent = cell;
      tr.appendChild(td);
    });
    if (rowOf) rowOf(tr, cells, index + 1);
  });
}

// Sorts a table's body by a column: numbers as numbers, then text; again to
// reverse. The report's own order comes back through a third click.
function sortBy(table, column, th) {
  const order = th.getAttribute("aria-sort") === "ascending" ? "descending"
              : th.getAttribute("aria-sort") === "descending" ? "none" : "ascending";
  table.querySelectorAll("thead th").forEach((h) => h.removeAttribute("aria-sort"));
  if (order !== "none") th.setAttribute("aria-sort", order);
  const body = table.tBodies[0];
  const rows = Array.from(body.rows);
  const key = (tr) => tr.cells[column] ? tr.cells[column].textContent : "";
  rows.sort((a, b) => {
    if (order === "none") return Number(a.dataset.row) - Number(b.dataset.row);
    const x = key(a), y = key(b), nx = numberIn(x), ny = numberIn(y);
    let c = !isNaN(nx) && !isNaN(ny) ? nx - ny : x.trim().localeCompare(y.trim());
    if (c === 0) c = Number(a.dataset.row) - Number(b.dataset.row);
    return order === "descending" ? -c : c;
  });
  rows.forEach((tr) => body.appendChild(tr));
}

// --- Why? -----------------------------------------------------------------

function whyButton(tr, what, label) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "why";
  button.textContent = "Why?";
  button.setAttribute("aria-label", "Why? " + label);
  button.addEventListener("click", () => explain(what));
  tr.cells[tr.cells.length - 1].appendChild(button);
}

function explain(what) {
  const run = runCore([...airArgs(), "--explain", what, REPORT]);
  $("why-text").textContent = run.status === 0 ? run.out : messageOf(run);
  $("why").hidden = false;
  $("why-text").focus();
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

function applyFilter(page) {
  const table = $("StringGrid" + page);
  const chosen = state.presets[page][Number($("filter-" + page).value) || 0];
  const part = $("name-" + page).value.trim().toLowerCase();
  const grid = state.turn.grids["StringGrid" + page];
  Array.from(table.tBodies[0].rows).forEach((tr) => {
    const cells = grid[Number(tr.dataset.row)];
    const name = cityNameOfRow(cells);
    const isCity = name !== "";
    tr.hidden = !(chosen.keep(cells) || !isCity) || (part !== "" && !name.toLowerCase().includes(part));
  });
}

function fillFilter(page) {
  const select = $("filter-" + page);
  select.textContent = "";
  state.presets[page] = presets(page);
  state.presets[page].forEach((p, i) => select.add(new Option(p.caption, String(i))));
  $("name-" + page).value = "";
}

function cityRow(tr, cells) {
  const name = cityNameOfRow(cells);
  if (name === "") return;
  tr.dataset.city = name;
  tr.tabIndex = -1;
  whyButton(tr, name, name);
}

function showNetwork(n) {
  const network = state.turn.networks[n];
  const grids = network || state.turn.grids;
  const key = (r) => network ? `network.${network.name}.${r}` : null;
  fillTable($("StringGrid6"), grids.StringGrid6, "Stock", network && ((tr, cells) => {
    const r = cells[0].trim(); if (r) whyButton(tr, key("stock." + r), r + " stock");
  }));
  fillTable($("StringGrid7"), grids.StringGrid7, "Balance", network && ((tr, cells) => {
    const r = cells[0].trim(); if (r) whyButton(tr, key("result." + r), r + " result");
  }));
  fillTable($("StringGrid8"), grids.StringGrid8, "Factories", network && ((tr, cells) => {
    const r = cells[0].trim(); if (r) whyButton(tr, key("factory_production." + r), r + " factory production");
  }));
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
  fillTable($("StringGrid1"), turn.grids.StringGrid1, "Partisans and security", cityRow);
  fillTable($("StringGrid2"), turn.grids.StringGrid2, "IMDL and ADL", cityRow);
  [1, 2].forEach(fillFilter);
  fillTable($("StringGrid3"), turn.grids.StringGrid3, "Factories", (tr, cells) => {
    const r = cells[0].trim(); if (r) whyButton(tr, "national.factory_production." + r, r + " factory production");
  });
  fillTable($("StringGrid4"), turn.grids.StringGrid4, "Stock", (tr, cells) => {
    const r = cells[0].trim(); if (r) whyButton(tr, "national.stock." + r, r + " stock");
  });
  fillTable($("StringGrid5"), turn.grids.StringGrid5, "Balance", (tr, cells) => {
    const r = cells[0].trim(); if (r) whyButton(tr, "national.result." + r, r + " result");
  });
  $("Memo3").textContent = turn.memo3.map(trimmed).join("\n");
  const combo = $("ComboBox1");
  combo.textContent = "";
  turn.networks.forEach((network, n) => combo.add(new Option(network.name, String(n))));
  showNetwork(0);
  showFindings(turn.findings || []);
  $("download-json").disabled = false;
  $("download-csv").disabled = false;
}

// --- the report check -------------------------------------------------------

function showFindings(findings) {
  const errors = findings.filter((f) => f.severity === "error").length;
  $("check-summary").textContent = findings.length === 0 ? "The report check found nothing."
    : `${findings.length} finding${findings.length === 1 ? "" : "s"}, ${errors} error${errors === 1 ? "" : "s"}. Choose one to go to its city.`;
  const rows = [["Line", "Column", "Severity", "City", "Message"]]
    .concat(findings.map((f) => [String(f.line), String(f.column), f.severity, f.city || "", f.message]));
  fillTable($("findings"), rows, "Findings", (tr, cells, index) => {
    const finding = findings[index - 1];
    tr.tabIndex = 0;
    tr.title = finding.text || "";
    const go = () => goToCity(finding.city);
    tr.addEventListener("click", go);
    tr.addEventListener("keydown", (e) => { if (e.key === "Enter" || e.key === " ") { e.preventDefault(); go(); } });
  });
}

// Shows the city's row on the first page that lists it.
function goToCity(city) {
  if (!city) return;
  for (const [page, tab] of [["1", "tab-partisans"], ["2", "tab-imdladl"]]) {
    const tr = Array.from($("StringGrid" + page).tBodies[0].rows).find((r) => r.dataset.city === city);
    if (!tr) continue;
    $("filter-" + page).value = "0";
    $("name-" + page).value = "";
    applyFilter(Number(page));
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
  const run = runCore([...airArgs(), "--json", REPORT]);
  if (run.status !== 0) {
    $("message").textContent = messageOf(run).replaceAll(REPORT, file.name);
    $("status").textContent = "";
    return;
  }
  state.reportName = file.name;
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

function downloadCsv() {
  const run = runCore([...airArgs(), "--csv", CSV_DIR, REPORT]);
  if (run.status !== 0) { $("message").textContent = messageOf(run); return; }
  for (const name of CSV_FILES) download(baseName() + "-" + name, state.core.FS.readFile(CSV_DIR + "/" + name), "text/csv");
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
  $("download-csv").addEventListener("click", downloadCsv);
  $("air-points").addEventListener("change", () => { if (state.turn) openReport($("report-file").files[0]); });
}

// The core's standard output and error go, line by line, to the run that
// is going on.
ZolmarkCore({
  noInitialRun: true,
  print: (line) => state.capture && state.capture.out.push(line),
  printErr: (line) => state.capture && state.capture.err.push(line),
}).then((core) => {
  state.core = core;
  core.FS.mkdir("/work");
  core.FS.chdir("/work");
  wire();
  document.body.dataset.ready = "yes";
  $("status").textContent = "Ready: choose a report.";
});
