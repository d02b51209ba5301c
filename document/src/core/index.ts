export { VERSION } from './version';
export { UserError, fail, messageOf } from './fail';
