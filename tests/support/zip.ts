// The workbook and ZIP builders of the csv tests, for tests of other modules that read workbooks.
export { bookOf, deflateBomb, zipOf } from '../../document/src/csv/zip.fixture';
